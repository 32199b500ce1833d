/*
 * Implements fixed-width decimal arithmetic on twenty 16-bit cells: additions and multiplications
 * work cell by cell and then Carry brings cells 1 to 19 back to one digit each, while subtraction
 * uses Borrow. Division is long division by repeated subtraction in DivideWithRemainder, which
 * leaves the remainder in the value and serves integer division, Mod and the Euclidean GCF.
 * Nothing carries out of cell 0, so results of 10^20 or more do not stay in range.
 */
#include "bignum/clsBigInteger.h"

#include "common/dialogs.h"

#include <algorithm>

void clsBigInteger::Carry()
{
    // Runs from the units cell upward so a carry landing in a cell is passed on in the same pass;
    // cells 3, 14 become 4, 4.
    for (int k = Cells - 1; k >= 1; --k) {
        cells_[k - 1] = static_cast<std::int16_t>(cells_[k - 1] + cells_[k] / 10);
        cells_[k] = static_cast<std::int16_t>(cells_[k] % 10);
    }
}

void clsBigInteger::Borrow()
{
    for (int k = Cells - 1; k >= 1; --k) {
        // A cell may need several borrows: −13 takes two, ending at 7 with 2 less in the cell
        // above.
        while (cells_[k] < 0) {
            --cells_[k - 1];
            cells_[k] = static_cast<std::int16_t>(cells_[k] + 10);
        }
    }
}

void clsBigInteger::ShiftUp(int places)
{
    if (places <= 0)
        return;
    // Multiplies by 10^places: each cell takes the digit places cells nearer the units, the top
    // digits are lost and the freed low cells become 0.
    for (int k = 0; k < Cells; ++k)
        cells_[k] = k + places < Cells ? cells_[k + places] : 0;
}

void clsBigInteger::AssignToLong(std::int32_t n)
{
    Clear();
    if (n < 0)
        return; // no negative values
    // Peels the digits from the 10^9 place down: each step shifts up one place and writes n / a
    // into the units cell; 42 gives eight zeros, then 4, then 2.
    for (std::int32_t a = 1000000000;; a /= 10) {
        ShiftUp(1);
        cells_[Cells - 1] = static_cast<std::int16_t>(n / a);
        n -= a * cells_[Cells - 1];
        if (a == 1)
            break;
    }
}

void clsBigInteger::AssignToString(const QString &text)
{
    Clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Any non-digit character counts as a 0 digit, so "1a2" becomes 102; the shift comes
        // between characters so the last one stays in the units cell, and only the last 20
        // characters survive.
        cells_[Cells - 1] = static_cast<std::int16_t>(c >= '0' && c <= '9' ? c.unicode() - '0' : 0);
        if (i + 1 < text.size())
            ShiftUp(1);
    }
}

void clsBigInteger::AssignToBigInteger(const clsBigInteger &b) { cells_ = b.cells_; }

void clsBigInteger::AssignToPower(std::int16_t base, std::int16_t exponent)
{
    AssignToLong(1);
    // An exponent of 0 or less leaves 1.
    for (int i = 0; i < exponent; ++i)
        MultiplyByInteger(base);
}

void clsBigInteger::AssignToFactorial(std::int16_t n)
{
    if (n < 0) {
        ShowMessage("Can't take factorial of a negative number.");
        return;
    }
    AssignToLong(1);
    for (int k = 2; k <= n; ++k)
        MultiplyByInteger(static_cast<std::int16_t>(k));
}

void clsBigInteger::AssignToGCFWithBigInteger(const clsBigInteger &b)
{
    clsBigInteger other = b;
    // Euclid by remainders: the larger value is replaced by itself mod the smaller until one is
    // zero, and the other is the answer; 12 and 18 go 18 mod 12 = 6, then 12 mod 6 = 0, giving 6.
    // Two zeros give 0.
    for (;;) {
        if (other.IsZero())
            return;
        if (IsZero()) {
            cells_ = other.cells_;
            return;
        }
        if (IsLessThan(other))
            other.ModWithBigInteger(*this);
        else
            ModWithBigInteger(other);
    }
}

void clsBigInteger::AssignToGCFWithLong(std::int32_t n)
{
    clsBigInteger b;
    b.AssignToLong(n);
    AssignToGCFWithBigInteger(b);
}

void clsBigInteger::AddBigInteger(const clsBigInteger &b)
{
    for (int k = 0; k < Cells; ++k)
        cells_[k] = static_cast<std::int16_t>(cells_[k] + b.cells_[k]);
    Carry();
}

void clsBigInteger::AddLong(std::int32_t n)
{
    clsBigInteger b;
    b.AssignToLong(n);
    AddBigInteger(b);
}

void clsBigInteger::SubtractBigInteger(const clsBigInteger &b)
{
    if (IsLessThan(b)) { // no negative values: the result would be below 0
        Clear();
        return;
    }
    for (int k = 0; k < Cells; ++k)
        cells_[k] = static_cast<std::int16_t>(cells_[k] - b.cells_[k]);
    Borrow();
}

void clsBigInteger::SubtractLong(std::int32_t n)
{
    clsBigInteger b;
    b.AssignToLong(n);
    SubtractBigInteger(b);
}

void clsBigInteger::MultiplyByInteger(std::int16_t n)
{
    // A negative n reaches MultiplyByLong, whose AssignToLong turns the factor into 0, so the
    // value becomes 0.
    if (n < 0 || n > MaxCellFactor) {
        MultiplyByLong(n);
        return;
    }
    for (auto &c : cells_)
        c = static_cast<std::int16_t>(c * n);
    Carry();
}

void clsBigInteger::MultiplyByBigInteger(const clsBigInteger &b)
{
    clsBigInteger sum;
    // Long multiplication: each non-zero digit of b multiplies a copy of the value shifted to that
    // digit's place, and the parts are summed apart from *this, which changes only at the end, so
    // b may be this same object; b = 23 adds value·20 and value·3.
    for (int j = 0; j < Cells; ++j) {
        const std::int16_t g = b.cells_[j];
        if (g <= 0)
            continue;
        clsBigInteger part = *this;
        part.MultiplyByInteger(g);
        part.ShiftUp(Cells - 1 - j);
        sum.AddBigInteger(part);
    }
    cells_ = sum.cells_;
}

void clsBigInteger::MultiplyByLong(std::int32_t n)
{
    clsBigInteger b;
    b.AssignToLong(n);
    MultiplyByBigInteger(b);
}

void clsBigInteger::MultiplyBy10() { ShiftUp(1); }

void clsBigInteger::DivideBy10()
{
    for (int k = Cells - 1; k >= 1; --k)
        cells_[k] = cells_[k - 1];
    cells_[0] = 0;
}

void clsBigInteger::DivideWithRemainder(const clsBigInteger &b, clsBigInteger *quotient)
{
    if (b.IsZero())
        return; // no division by zero: the value stays as it was
    clsBigInteger q;
    if (!IsLessThan(b)) {
        // Line the divisor's top digit up with the value's instead of
        // shifting it past the value, which a 20-digit value has no room for.
        const int shift = NumOfDigits() - b.NumOfDigits();
        clsBigInteger t = b;
        t.ShiftUp(shift);
        // Cell i of q stands for the place the divisor now sits at, from 10^shift down to the
        // units; each pass subtracts while it fits and counts in q. For 47 / 5, t = 50 fits no
        // times, then t = 5 fits 9 times, leaving 2 and q = 9.
        for (int i = Cells - 1 - shift; i <= Cells - 1; ++i) {
            while (t.IsLessThanOrEqualTo(*this)) {
                SubtractBigInteger(t);
                q.IncrementDigitInArray(i);
            }
            t.DivideBy10();
        }
    }
    // With a null quotient only the remainder, left in the value, is wanted.
    if (quotient)
        *quotient = q;
}

void clsBigInteger::IntegerDivideByBigInteger(const clsBigInteger &b)
{
    if (b.IsZero())
        return;
    clsBigInteger q;
    DivideWithRemainder(b, &q);
    cells_ = q.cells_;
}

void clsBigInteger::IntegerDivideByLong(std::int32_t n)
{
    clsBigInteger b;
    b.AssignToLong(n);
    IntegerDivideByBigInteger(b);
}

void clsBigInteger::ModWithBigInteger(const clsBigInteger &b) { DivideWithRemainder(b, nullptr); }

void clsBigInteger::ModWithLong(std::int32_t n)
{
    clsBigInteger b;
    b.AssignToLong(n);
    ModWithBigInteger(b);
}

void clsBigInteger::RaiseToPower(std::int16_t p)
{
    if (p < 0) {
        ShowMessage("Power must not be negative.");
        return;
    }
    if (p == 0) {
        AssignToLong(1);
        return;
    }
    // p = 1 leaves the value as is; the loop multiplies p − 1 further times by a copy of the
    // original.
    const clsBigInteger base = *this;
    for (int i = 1; i < p; ++i)
        MultiplyByBigInteger(base);
}

int clsBigInteger::Compare(const clsBigInteger &b) const
{
    // Both values have the same 20 cells, so the first differing cell from the top decides.
    for (int k = 0; k < Cells; ++k)
        if (cells_[k] != b.cells_[k])
            return cells_[k] < b.cells_[k] ? -1 : 1;
    return 0;
}

bool clsBigInteger::IsEqualTo(const clsBigInteger &b) const { return Compare(b) == 0; }
bool clsBigInteger::IsNotEqualTo(const clsBigInteger &b) const { return !IsEqualTo(b); }
bool clsBigInteger::IsLessThan(const clsBigInteger &b) const { return Compare(b) < 0; }
bool clsBigInteger::IsLessThanOrEqualTo(const clsBigInteger &b) const { return !IsGreaterThan(b); }
bool clsBigInteger::IsGreaterThan(const clsBigInteger &b) const { return Compare(b) > 0; }
bool clsBigInteger::IsGreaterThanOrEqualTo(const clsBigInteger &b) const { return !IsLessThan(b); }

bool clsBigInteger::IsZero() const
{
    return std::all_of(cells_.begin(), cells_.end(), [](std::int16_t c) { return c == 0; });
}

bool clsBigInteger::IsOne() const
{
    clsBigInteger one;
    one.cells_[Cells - 1] = 1;
    return IsEqualTo(one);
}

std::int16_t clsBigInteger::NumOfDigits() const
{
    // Zero still counts as one digit, since the loop stops before the units cell.
    for (int k = 0; k < Cells - 1; ++k)
        if (cells_[k] != 0)
            return static_cast<std::int16_t>(Cells - k);
    return 1;
}

std::int16_t clsBigInteger::GetDigitInArray(int cell) const
{
    return cell >= 0 && cell < Cells ? cells_[cell] : 0;
}

void clsBigInteger::IncrementDigitInArray(int cell)
{
    if (cell >= 0 && cell < Cells)
        ++cells_[cell];
}

QString clsBigInteger::ConvertToString(std::int16_t addCommas) const
{
    const int digits = NumOfDigits();
    QString out;
    for (int k = Cells - digits; k < Cells; ++k) {
        const int remaining = Cells - k; // digits from this one to the units
        // With addCommas non-zero, a comma goes before each digit that starts a group of three
        // counted from the units, never before the first: 1234567 prints as 1,234,567.
        if (addCommas != 0 && k > Cells - digits && remaining % 3 == 0)
            out += ',';
        out += QChar('0' + cells_[k]);
    }
    return out;
}
