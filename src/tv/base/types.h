// Basic integer names used throughout the Turbo Vision API.
#pragma once
#include <cstdint>

typedef unsigned char uchar;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;
typedef signed char schar;

// Fixed-width names for stream records (Pascal Integer, Word, Longint).
typedef std::int16_t int16;
typedef std::uint16_t word16;
typedef std::int32_t int32;
typedef std::uint32_t uint32;

// Names of the classic C++ API: its truth type and the index of a collection.
typedef bool Boolean;
constexpr Boolean False = false;
constexpr Boolean True = true;
typedef int ccIndex;
