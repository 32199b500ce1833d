#pragma once
// A non-negative decimal integer of up to 20 digits, one digit per cell,
// cell 0 the most significant and cell 19 the units. Callers keep values
// below 10^20 and never subtract a larger value or divide by zero.
#include <QString>
#include <array>
#include <cstdint>

class clsBigInteger
{
public:
    static constexpr int Cells = 20;
    // The largest factor MultiplyByInteger handles cell by cell: 10 * 3276
    // still fits a 16-bit cell after the carries. Larger factors go through
    // MultiplyByLong.
    static constexpr int MaxCellFactor = 3276;

    clsBigInteger() = default;

    void AssignToLong(std::int32_t n);
    void AssignToString(const QString &text);
    void AssignToBigInteger(const clsBigInteger &b);
    void AssignToPower(std::int16_t base, std::int16_t exponent);
    void AssignToFactorial(std::int16_t n);
    void AssignToGCFWithBigInteger(const clsBigInteger &b);
    void AssignToGCFWithLong(std::int32_t n);

    void AddBigInteger(const clsBigInteger &b);
    void AddLong(std::int32_t n);
    void SubtractBigInteger(const clsBigInteger &b);
    void SubtractLong(std::int32_t n);
    void MultiplyByBigInteger(const clsBigInteger &b);
    void MultiplyByLong(std::int32_t n);
    void MultiplyByInteger(std::int16_t n);
    void MultiplyBy10();
    void DivideBy10();
    void IntegerDivideByBigInteger(const clsBigInteger &b);
    void IntegerDivideByLong(std::int32_t n);
    void ModWithBigInteger(const clsBigInteger &b);
    void ModWithLong(std::int32_t n);
    void RaiseToPower(std::int16_t p);

    bool IsEqualTo(const clsBigInteger &b) const;
    bool IsNotEqualTo(const clsBigInteger &b) const;
    bool IsLessThan(const clsBigInteger &b) const;
    bool IsLessThanOrEqualTo(const clsBigInteger &b) const;
    bool IsGreaterThan(const clsBigInteger &b) const;
    bool IsGreaterThanOrEqualTo(const clsBigInteger &b) const;
    bool IsZero() const;
    bool IsOne() const;

    std::int16_t NumOfDigits() const;
    std::int16_t GetDigitInArray(int cell) const;
    void IncrementDigitInArray(int cell);
    QString ConvertToString(std::int16_t addCommas) const;

private:
    void Clear() { cells_.fill(0); }
    void Carry();
    void Borrow();
    void ShiftUp(int places);
    int Compare(const clsBigInteger &b) const;
    // Long division; the quotient (when wanted) and the remainder.
    void DivideWithRemainder(const clsBigInteger &b, clsBigInteger *quotient);

    std::array<std::int16_t, Cells> cells_{};
};
