// Days as the stored settings number them. It is no true count: a leap year's last day shares its number with the next.
#pragma once

#include "base/date_time.h"

inline int DayNumber(DateTime date) { return date.Year() * 365 + date.DayOfYear(); }
