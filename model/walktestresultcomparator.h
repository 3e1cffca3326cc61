#pragma once

class WalkTestResult;

// Orders walk-test results by one column of the result list:
// 0 model "(band)", 1 rx, 2 channel name, 3 frequency, 4 transmit power,
// 5 duration, any other column the result id. Texts compare case-sensitively
// by character code. A null result sorts before any other.
struct WalkTestResultComparator
{
    int column = 0;
    bool ascending = true;

    WalkTestResultComparator(int column, bool ascending)
        : column(column)
        , ascending(ascending)
    {}

    bool operator()(const WalkTestResult *a, const WalkTestResult *b) const;

private:
    bool less(const WalkTestResult *a, const WalkTestResult *b) const;
};
