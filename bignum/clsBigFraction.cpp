/*
 * Keeps a fraction as two clsBigInteger parts and ends every setter and arithmetic step with
 * ReduceToLowestTerms, dividing both parts by their greatest common factor. The parts are
 * non-negative big integers, so a negative long given to a setter becomes a 0 part.
 */
#include "bignum/clsBigFraction.h"

clsBigFraction::clsBigFraction() { denominator_.AssignToLong(1); }

void clsBigFraction::SetFractionToLongs(std::int32_t numerator, std::int32_t denominator)
{
    numerator_.AssignToLong(numerator);
    denominator_.AssignToLong(denominator);
    ReduceToLowestTerms();
}

void clsBigFraction::SetFractionToBigIntegers(const clsBigInteger &numerator, const clsBigInteger &denominator)
{
    numerator_.AssignToBigInteger(numerator);
    denominator_.AssignToBigInteger(denominator);
    ReduceToLowestTerms();
}

void clsBigFraction::MultiplyByLong(std::int32_t n)
{
    numerator_.MultiplyByLong(n);
    ReduceToLowestTerms();
}

void clsBigFraction::MultiplyByBigInteger(const clsBigInteger &b)
{
    numerator_.MultiplyByBigInteger(b);
    ReduceToLowestTerms();
}

void clsBigFraction::MultiplyByFraction(const clsBigFraction &f)
{
    numerator_.MultiplyByBigInteger(f.numerator_);
    denominator_.MultiplyByBigInteger(f.denominator_);
    ReduceToLowestTerms();
}

void clsBigFraction::AddFraction(const clsBigFraction &f)
{
    // Cross-multiplies: for a/b + c/d, cross holds b·c, the numerator becomes a·d + b·c and the
    // denominator b·d; 1/2 + 1/3 gives (3 + 2)/6 = 5/6.
    clsBigInteger cross = denominator_;
    cross.MultiplyByBigInteger(f.numerator_);
    numerator_.MultiplyByBigInteger(f.denominator_);
    numerator_.AddBigInteger(cross);
    denominator_.MultiplyByBigInteger(f.denominator_);
    ReduceToLowestTerms();
}

void clsBigFraction::ReduceToLowestTerms()
{
    // The greatest common factor of the parts; for 0/5 it is 5, so the result is 0/1.
    clsBigInteger g = numerator_;
    g.AssignToGCFWithBigInteger(denominator_);
    if (g.IsZero())
        return; // 0/0 has no lowest terms
    numerator_.IntegerDivideByBigInteger(g);
    denominator_.IntegerDivideByBigInteger(g);
}

clsBigInteger clsBigFraction::FractionCeiling() const
{
    clsBigInteger q = numerator_;
    // A zero denominator returns the numerator unchanged rather than dividing.
    if (denominator_.IsZero())
        return q;
    q.IntegerDivideByBigInteger(denominator_);
    clsBigInteger r = numerator_;
    r.ModWithBigInteger(denominator_);
    // A non-zero remainder rounds up: 7/2 gives quotient 3, remainder 1, ceiling 4.
    if (!r.IsZero())
        q.AddLong(1);
    return q;
}

QString clsBigFraction::ConvertToString() const
{
    if (denominator_.IsOne())
        return numerator_.ConvertToString(0);
    return numerator_.ConvertToString(0) + "/" + denominator_.ConvertToString(0);
}

double clsBigFraction::ConvertToDecimal(int) const { return 0; }
