/* Included ahead of every source of the Vorbis encoder (see PortableMath.h): its calls to the C library's maths and
   sort go to ours. The C library's headers come first, so that their own declarations keep their names. */
#pragma once

#include <math.h>
#include <stdlib.h>

#include "PortableMath.h"

#define exp(x) portable_exp(x)
#define log(x) portable_log(x)
#define pow(x, y) portable_pow(x, y)
#define sin(x) portable_sin(x)
#define cos(x) portable_cos(x)
#define atan(x) portable_atan(x)
#define acos(x) portable_acos(x)
#define qsort(base, count, size, compare) portable_sort(base, count, size, compare)
