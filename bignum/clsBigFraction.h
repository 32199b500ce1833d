#pragma once
// A fraction of two big integers, kept in lowest terms.
#include "bignum/clsBigInteger.h"

class clsBigFraction
{
public:
    clsBigFraction();

    void SetFractionToLongs(std::int32_t numerator, std::int32_t denominator);
    void SetFractionToBigIntegers(const clsBigInteger &numerator, const clsBigInteger &denominator);
    // The fraction's own parts (not copies).
    clsBigInteger &GetNumerator() { return numerator_; }
    clsBigInteger &GetDenominator() { return denominator_; }
    const clsBigInteger &GetNumerator() const { return numerator_; }
    const clsBigInteger &GetDenominator() const { return denominator_; }

    void MultiplyByLong(std::int32_t n);
    void MultiplyByBigInteger(const clsBigInteger &b);
    void MultiplyByFraction(const clsBigFraction &f);
    void AddFraction(const clsBigFraction &f);
    void ReduceToLowestTerms();
    clsBigInteger FractionCeiling() const;
    QString ConvertToString() const;
    // There is no decimal form; always 0.
    double ConvertToDecimal(int places) const;

private:
    clsBigInteger numerator_;
    clsBigInteger denominator_;
};
