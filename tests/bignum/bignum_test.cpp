/*
 * Checks the arbitrary-size integer and fraction classes by building values from decimal text with
 * Big and reading them back with Str, so every expectation compares strings rather than internal
 * cells. Most tests are tables of inputs and expected text, each run through the same in-place
 * operation, with the input echoed on failure. Operations change their receiver, so a value is
 * copied or rebuilt before each separate check. The refusal test installs a dialog responder that
 * answers every prompt and records its text, so refused calls can be counted without a real
 * window.
 */
#include "bignum/clsBigFraction.h"
#include "bignum/clsBigInteger.h"
#include "common/dialogs.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

namespace {
// Builds a value from a digit string in place; the table in the first test shows leading zeros
// dropped and a non-digit read as 0.
clsBigInteger Big(const char *digits)
{
    clsBigInteger b;
    b.AssignToString(digits);
    return b;
}
// With commas 1 the digits are grouped in threes with commas, with 0 they are printed plain; the
// int is narrowed to the std::int16_t the class takes.
QString Str(const clsBigInteger &b, int commas = 0) { return b.ConvertToString(static_cast<std::int16_t>(commas)); }
} // namespace

TEST(BigInteger, FactorialsPowersAndCommas)
{
    clsBigInteger f;
    // 21! = 51090942171709440000 has 20 digits and exceeds 2^64, so it cannot come from a plain
    // 64-bit value.
    f.AssignToFactorial(21);
    EXPECT_EQ(Str(f, 1), "51,090,942,171,709,440,000");
    EXPECT_EQ(f.NumOfDigits(), 20);
    // 0! is 1 by definition.
    f.AssignToFactorial(0);
    EXPECT_TRUE(f.IsOne());
    f.AssignToPower(2, 64);
    EXPECT_EQ(Str(f), "18446744073709551616");
    // 3276² = 10732176 and 3640² = 13249600: bases on both sides of the limit named below must
    // give the exact square.
    f.AssignToPower(3276, 2);
    EXPECT_EQ(Str(f), "10732176");
    f.AssignToPower(3640, 2); // past the cell-by-cell limit
    EXPECT_EQ(Str(f), "13249600");
    struct Case {
        const char *digits;
        const char *withCommas;
    } cases[] = {{"0", "0"}, {"7", "7"}, {"999", "999"}, {"1000", "1,000"}, {"123456", "123,456"},
                 {"1234567", "1,234,567"}, {"00042", "42"}, {"4x2", "402"}};
    for (const Case &c : cases)
        EXPECT_EQ(Str(Big(c.digits), 1), c.withCommas) << c.digits;
    // Zero still counts as one digit.
    EXPECT_EQ(Big("0").NumOfDigits(), 1);
}

TEST(BigInteger, DivisionOfTwentyDigitValues)
{
    clsBigInteger f;
    f.AssignToFactorial(21);
    // Copies keep f intact, so quotient and remainder are each taken from 21!: 21!/3 =
    // 17030314057236480000, and 7 divides 21!, so the remainder is zero.
    clsBigInteger q = f;
    q.IntegerDivideByLong(3);
    EXPECT_EQ(Str(q, 1), "17,030,314,057,236,480,000");
    clsBigInteger r = f;
    r.ModWithLong(7);
    EXPECT_TRUE(r.IsZero());
    clsBigInteger big = Big("99999999999999999999");
    big.ModWithLong(7);
    EXPECT_EQ(Str(big), "1"); // 10^20 - 1 = 7 * 14285714285714285714 + 1
    big = Big("99999999999999999999");
    // A 20-digit divisor equal to the dividend gives exactly one.
    big.IntegerDivideByBigInteger(Big("99999999999999999999"));
    EXPECT_TRUE(big.IsOne());

    struct Case {
        const char *a, *b, *quotient, *remainder;
    } cases[] = {{"100", "7", "14", "2"},  {"6", "7", "0", "6"},       {"7", "7", "1", "0"},
                 {"0", "5", "0", "0"},     {"1000000", "1", "1000000", "0"},
                 {"12345678901234567890", "9876543210", "1249999988", "7253086410"}};
    // Each row is checked twice from a fresh copy, since both calls overwrite x: 100/7 gives 14
    // remainder 2, and a dividend below the divisor gives 0 with itself as the remainder.
    for (const Case &c : cases) {
        clsBigInteger x = Big(c.a);
        x.IntegerDivideByBigInteger(Big(c.b));
        EXPECT_EQ(Str(x), c.quotient) << c.a << "/" << c.b;
        x = Big(c.a);
        x.ModWithBigInteger(Big(c.b));
        EXPECT_EQ(Str(x), c.remainder) << c.a << "%" << c.b;
    }
}

TEST(BigInteger, GreatestCommonDivisors)
{
    struct Case {
        const char *a, *b, *gcd;
    } cases[] = {{"0", "12", "12"}, {"12", "0", "12"}, {"12", "18", "6"}, {"17", "5", "1"},
                 {"51090942171709440000", "3", "3"}, {"51090942171709440000", "1307674368000", "1307674368000"}};
    // Zero on either side yields the other value; 1307674368000 is 15!, which divides 21!, so it
    // is its own GCD with 21!.
    for (const Case &c : cases) {
        clsBigInteger x = Big(c.a);
        x.AssignToGCFWithBigInteger(Big(c.b));
        EXPECT_EQ(Str(x), c.gcd) << c.a << " " << c.b;
    }
    clsBigInteger x = Big("84");
    // GCD(84, 36) = 12.
    x.AssignToGCFWithLong(36);
    EXPECT_EQ(Str(x), "12");
}

TEST(BigInteger, ArithmeticAndComparisons)
{
    clsBigInteger x;
    // 2147483647 is the largest 32-bit signed value; doubling it to 4294967294 checks that the sum
    // carries past that range.
    x.AssignToLong(2147483647);
    x.AddLong(2147483647);
    EXPECT_EQ(Str(x), "4294967294");
    // 4294967294 - 4294967 = 4290672327, then times a million; one MultiplyBy10 and two DivideBy10
    // leave a net division by 10.
    x.SubtractLong(4294967);
    EXPECT_EQ(Str(x), "4290672327");
    x.MultiplyByLong(1000000);
    EXPECT_EQ(Str(x), "4290672327000000");
    x.MultiplyBy10();
    x.DivideBy10();
    x.DivideBy10();
    EXPECT_EQ(Str(x), "429067232700000");
    x.AssignToLong(7);
    x.RaiseToPower(3);
    EXPECT_EQ(Str(x), "343");
    // A zero power turns any value, here 343, into one.
    x.RaiseToPower(0);
    EXPECT_TRUE(x.IsOne());
    x.AssignToLong(7);
    x.RaiseToPower(0);
    EXPECT_EQ(Str(x), "1");
    x.AssignToBigInteger(Big("99"));
    // 99 × 3640 = 360360.
    x.MultiplyByInteger(3640);
    EXPECT_EQ(Str(x), "360360");

    const clsBigInteger a = Big("100"), b = Big("99"), c = Big("100");
    EXPECT_TRUE(a.IsGreaterThan(b) && b.IsLessThan(a) && a.IsEqualTo(c) && a.IsNotEqualTo(b));
    EXPECT_TRUE(a.IsLessThanOrEqualTo(c) && a.IsGreaterThanOrEqualTo(c) && !a.IsLessThanOrEqualTo(b));
    EXPECT_FALSE(a.IsZero());
    // For 100 the array holds the hundreds digit at index 17 and the units at index 19, so
    // incrementing index 19 gives 101.
    EXPECT_EQ(a.GetDigitInArray(17), 1);
    clsBigInteger d = a;
    d.IncrementDigitInArray(19);
    EXPECT_EQ(Str(d), "101");
}

TEST(BigInteger, NegativeArgumentsAreRefused)
{
    // The responder answers each dialog and records its text; both refused calls must leave 5
    // untouched and raise exactly one message each.
    ScopedDialogResponder responder(AnswerEverything());
    clsBigInteger x;
    x.AssignToLong(5);
    x.AssignToFactorial(-1);
    x.RaiseToPower(-2);
    EXPECT_EQ(Str(x), "5");
    ASSERT_EQ(responder.Seen().size(), 2u);
    EXPECT_EQ(responder.Seen()[0].text, "Can't take factorial of a negative number.");
    EXPECT_EQ(responder.Seen()[1].text, "Power must not be negative.");
    x.IntegerDivideByLong(0); // refused rather than never ending
    // The zero modulus is refused as well, so x still reads 5.
    x.ModWithLong(0);
    EXPECT_EQ(Str(x), "5");
}

TEST(BigFraction, LowestTermsCeilingsAndText)
{
    clsBigFraction f;
    // A default fraction prints as 0.
    EXPECT_EQ(f.ConvertToString(), "0");
    struct Case {
        int n, d;
        const char *text, *ceiling;
    } cases[] = {{6, 4, "3/2", "2"}, {4, 2, "2", "2"}, {0, 5, "0", "0"}, {7, 3, "7/3", "3"}, {1, 7, "1/7", "1"}};
    // Each pair is reduced on assignment: 6/4 becomes 3/2 with ceiling 2, a whole result such as
    // 4/2 prints without a slash, and 1/7 rounds up to 1.
    for (const Case &c : cases) {
        f.SetFractionToLongs(c.n, c.d);
        EXPECT_EQ(f.ConvertToString(), c.text);
        EXPECT_EQ(Str(f.FractionCeiling()), c.ceiling) << c.text;
    }
    f.SetFractionToLongs(0, 5);
    // Zero reduces to 0/1, since GCD(0, 5) = 5.
    EXPECT_TRUE(f.GetDenominator().IsOne());

    clsBigFraction g, h;
    g.SetFractionToLongs(1, 6);
    h.SetFractionToLongs(1, 3);
    // 1/6 + 1/3 = 3/6, reduced to 1/2; then × 1/3 gives 1/6, and × 4 gives 4/6, reduced to 2/3.
    g.AddFraction(h);
    EXPECT_EQ(g.ConvertToString(), "1/2");
    g.MultiplyByFraction(h);
    EXPECT_EQ(g.ConvertToString(), "1/6");
    g.MultiplyByLong(4);
    EXPECT_EQ(g.ConvertToString(), "2/3");
    g.GetNumerator().AddLong(1); // the fraction's own part
    // Changing the numerator through the reference does not reduce, so 3/3 stays until
    // ReduceToLowestTerms is called.
    EXPECT_EQ(g.ConvertToString(), "3/3");
    g.ReduceToLowestTerms();
    EXPECT_EQ(g.ConvertToString(), "1");
    EXPECT_EQ(g.ConvertToDecimal(5), 0.0);

    // A fraction with a 20-digit numerator reduces through the long division.
    clsBigInteger f21, three;
    f21.AssignToFactorial(21);
    three.AssignToLong(9);
    // 21!/9 = 5676771352412160000 exactly, so the denominator reduces to 1 and no slash is
    // printed.
    g.SetFractionToBigIntegers(f21, three);
    EXPECT_EQ(g.ConvertToString(), "5676771352412160000");
}
