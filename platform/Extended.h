#pragma once
// The floating-point types of the platform runtime.

// The 80-bit x87 extended type on x86; every value the user types or sees is one.
using Extended = long double;

// Day count since 1899-12-30; the fraction is the time of day. The engine
// declares the same alias.
using TDateTime = double;
