/* The functions of the C library's maths that the Vorbis encoder calls and whose last bits may differ between two C
   libraries, or between two builds of one, made of nothing but the operations that IEEE arithmetic rounds exactly
   (add, subtract, multiply, divide, square root, and scaling by powers of two). Built without fused multiply-adds,
   they give the same bits on every processor. Each is within a few units in the last place of the true value. The
   stable sort stands in for qsort, which leaves the order of equal elements to the C library. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

double portable_exp(double x);
double portable_log(double x);
double portable_pow(double x, double y);
double portable_sin(double x);
double portable_cos(double x);
double portable_atan(double x);
double portable_acos(double x);
void portable_sort(void* base, size_t count, size_t size, int (*compare)(const void*, const void*));

#ifdef __cplusplus
}
#endif
