#include "packer/sound/vorbis/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

// Only floor, frexp, ldexp, fmod, fabs and sqrt come from the C library here: IEEE arithmetic defines their results
// exactly, so no two C libraries can differ in them.
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// ln 2 in two parts. The first has 32 significant bits, so that it times any exponent is exact.
constexpr double kLn2High = 0x1.62e42feep-1;
constexpr double kLn2Low = 0x1.a39ef35793c76p-33;
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;

// pi/2 in three parts; the first two have 33 significant bits, so that they times a quadrant count below 2^20 are
// exact.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// pi/2 and pi/4 as the nearest double and what that leaves out.
constexpr double kHalfPiHigh = 0x1.921fb54442d18p+0;
constexpr double kHalfPiLow = 0x1.1a62633145c07p-54;
constexpr double kQuarterPiHigh = 0x1.921fb54442d18p-1;
constexpr double kQuarterPiLow = 0x1.1a62633145c07p-55;

constexpr double kSqrtHalf = 0x1.6a09e667f3bcdp-1;
constexpr double kTanEighthPi = 0x1.a827999fcef32p-2;

/// Horner's rule, the highest coefficient first.
template <size_t N>
constexpr double polynomial(const double (&coefficients)[N], double z) {
    double sum = coefficients[0];
    for (size_t i = 1; i < N; ++i) sum = sum * z + coefficients[i];
    return sum;
}

/// sin r for |r| <= pi/4: r + r^3 * (-1/3! + r^2/5! - ...), to the 17th power.
double sinKernel(double r) {
    static constexpr double kCoefficients[] = {
        1.0 / 355687428096000.0, -1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0,
        1.0 / 362880.0,          -1.0 / 5040.0,          1.0 / 120.0,        -1.0 / 6.0};
    const double z = r * r;
    return r + r * z * polynomial(kCoefficients, z);
}

/// cos r for |r| <= pi/4: 1 - r^2/2 + r^4 * (1/4! - r^2/6! + ...), to the 16th power. The rounding of 1 - r^2/2 is
/// carried into the rest.
double cosKernel(double r) {
    static constexpr double kCoefficients[] = {
        1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0,
        1.0 / 40320.0,          -1.0 / 720.0,         1.0 / 24.0};
    const double z = r * r;
    const double half = 0.5 * z;
    const double head = 1.0 - half;
    return head + (((1.0 - head) - half) + z * z * polynomial(kCoefficients, z));
}

/// atan u for |u| <= tan(pi/8): u - u^3/3 + u^5/5 - ..., to the 45th power.
double atanKernel(double u) {
    static constexpr double kCoefficients[] = {-1.0 / 45, 1.0 / 43, -1.0 / 41, 1.0 / 39, -1.0 / 37, 1.0 / 35,
                                               -1.0 / 33, 1.0 / 31, -1.0 / 29, 1.0 / 27, -1.0 / 25, 1.0 / 23,
                                               -1.0 / 21, 1.0 / 19, -1.0 / 17, 1.0 / 15, -1.0 / 13, 1.0 / 11,
                                               -1.0 / 9,  1.0 / 7,  -1.0 / 5,  1.0 / 3};
    const double z = u * u;
    return u - u * z * polynomial(kCoefficients, z);
}

struct Quadrant {
    int count;  // of quarter turns, 0 to 3
    double rest;
};

/// x as a count of quarter turns and what is left, at most about pi/4 either way.
Quadrant quarterTurns(double x) {
    const double turns = std::floor(x * kTwoOverPi + 0.5);
    const double rest = ((x - turns * kHalfPi1) - turns * kHalfPi2) - turns * kHalfPi3;
    double count = std::fmod(turns, 4.0);
    if (count < 0) count += 4;
    return {static_cast<int>(count), rest};
}

/// A value carried as the unrounded sum of two doubles.
struct Wide {
    double high, low;
};

/// a + b, and what its rounding lost; |a| >= |b|.
Wide fastTwoSum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

/// Splits a into two halves of 26 bits each, whose products are exact.
Wide split(double a) {
    const double scaled = 134217729.0 * a;  // 2^27 + 1
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

/// a * b, and what its rounding lost, without a fused multiply-add.
Wide twoProduct(double a, double b) {
    const double product = a * b;
    const auto [aHigh, aLow] = split(a);
    const auto [bHigh, bLow] = split(b);
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

/// log x for a finite x > 0, to about twice the precision of a double.
Wide wideLog(double x) {
    // x = 2^k (1 + f) with 1 + f between sqrt(1/2) and sqrt(2). With s = f / (2 + f), log(1 + f) = 2 atanh s
    // = 2s + s R(s^2), and 2s = f - f^2/2 + s f^2/2: f - f^2/2 is the large part, kept with its rounding error.
    int exponent = 0;
    double mantissa = std::frexp(x, &exponent);
    if (mantissa < kSqrtHalf) {
        mantissa *= 2;
        --exponent;
    }
    const double k = exponent;
    const double f = mantissa - 1.0;
    const double s = f / (2.0 + f);
    const double z = s * s;
    static constexpr double kCoefficients[] = {2.0 / 23, 2.0 / 21, 2.0 / 19, 2.0 / 17, 2.0 / 15, 2.0 / 13,
                                               2.0 / 11, 2.0 / 9,  2.0 / 7,  2.0 / 5,  2.0 / 3};
    const double r = z * polynomial(kCoefficients, z);
    const Wide square = twoProduct(f, f);
    const double halfSquare = 0.5 * square.high;
    const Wide head = fastTwoSum(f, -halfSquare);
    double high = head.high;
    double low = head.low + (s * (halfSquare + r) - 0.5 * square.low + k * kLn2Low);
    if (k != 0) {
        // k times the high part of ln 2 is exact, and larger than f - f^2/2.
        const Wide sum = fastTwoSum(k * kLn2High, high);
        high = sum.high;
        low += sum.low;
    }
    return fastTwoSum(high, low);
}

}  // namespace

extern "C" {

double portable_exp(double x) {
    if (x != x) return x;
    if (x > 709.782712893384) return kInfinity;
    if (x < -745.1332191019412) return 0;
    // x = k ln 2 + r with |r| <= ln 2 / 2, and exp x = 2^k exp r.
    const double k = std::floor(x * kInverseLn2 + 0.5);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    static constexpr double kCoefficients[] = {1.0 / 6227020800.0, 1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0,
                                               1.0 / 362880.0,     1.0 / 40320.0,     1.0 / 5040.0,     1.0 / 720.0,
                                               1.0 / 120.0,        1.0 / 24.0,        1.0 / 6.0,        1.0 / 2.0};
    const double expMinusOne = r + r * r * polynomial(kCoefficients, r);
    return std::ldexp(1.0 + expMinusOne, static_cast<int>(k));
}

double portable_log(double x) {
    if (x != x || x == kInfinity) return x;
    if (x < 0) return kNotANumber;
    if (x == 0) return -kInfinity;
    const Wide logarithm = wideLog(x);
    return logarithm.high + logarithm.low;
}

double portable_pow(double x, double y) {
    if (y == 0 || x == 1) return 1;
    if (x != x || y != y) return kNotANumber;
    if (y == 1) return x;
    if (y == 2) return x * x;
    const bool integer = std::floor(y) == y;
    const bool odd = integer && std::fmod(y, 2.0) != 0;
    if (x < 0) {
        if (!integer) return kNotANumber;
        const double magnitude = portable_pow(-x, y);
        return odd ? -magnitude : magnitude;
    }
    if (x == 0) return y > 0 ? 0 : kInfinity;
    if (std::fabs(y) == kInfinity) return (x > 1) == (y > 0) ? kInfinity : 0;
    if (x == kInfinity) return y > 0 ? kInfinity : 0;
    // The product is carried to twice the precision: an error in it of one unit would be an error in the power of
    // as many units as the product is large.
    const Wide logarithm = wideLog(x);
    if (std::fabs(y) > 0x1p900) return portable_exp(y * logarithm.high);
    const Wide product = twoProduct(y, logarithm.high);
    const double rest = product.low + y * logarithm.low;
    const double power = portable_exp(product.high);
    return power + power * rest;
}

double portable_sin(double x) {
    if (x == 0 || x != x) return x;
    if (std::fabs(x) == kInfinity) return kNotANumber;
    const auto [count, rest] = quarterTurns(x);
    switch (count) {
        case 0: return sinKernel(rest);
        case 1: return cosKernel(rest);
        case 2: return -sinKernel(rest);
        default: return -cosKernel(rest);
    }
}

double portable_cos(double x) {
    if (x != x) return x;
    if (std::fabs(x) == kInfinity) return kNotANumber;
    const auto [count, rest] = quarterTurns(x);
    switch (count) {
        case 0: return cosKernel(rest);
        case 1: return -sinKernel(rest);
        case 2: return -cosKernel(rest);
        default: return sinKernel(rest);
    }
}

double portable_atan(double x) {
    if (x == 0 || x != x) return x;
    double t = std::fabs(x);
    // atan t = pi/2 - atan(1/t), and atan t = pi/4 + atan((t - 1) / (t + 1)).
    const bool inverted = t > 1;
    if (inverted) t = 1 / t;
    double angle;
    if (t > kTanEighthPi) {
        angle = kQuarterPiHigh + (atanKernel((t - 1) / (t + 1)) + kQuarterPiLow);
    } else {
        angle = atanKernel(t);
    }
    if (inverted) angle = kHalfPiHigh - (angle - kHalfPiLow);
    return x < 0 ? -angle : angle;
}

double portable_acos(double x) {
    if (x != x) return x;
    if (std::fabs(x) > 1) return kNotANumber;
    if (x == -1) return 2 * kHalfPiHigh;
    // acos x = 2 atan sqrt((1 - x) / (1 + x)); near either end the smaller of the two differences is exact.
    return 2 * portable_atan(std::sqrt((1 - x) / (1 + x)));
}

void portable_sort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*)) {
    // A stable sort has one answer for a given order, whatever the algorithm.
    auto* bytes = static_cast<unsigned char*>(base);
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order,
                             [&](size_t a, size_t b) { return compare(bytes + a * size, bytes + b * size) < 0; });
    std::vector<unsigned char> sorted(count * size);
    for (size_t i = 0; i < count; ++i) std::memcpy(sorted.data() + i * size, bytes + order[i] * size, size);
    if (count) std::memcpy(bytes, sorted.data(), count * size);
}

}  // extern "C"
