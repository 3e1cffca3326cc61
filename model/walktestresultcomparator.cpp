/*
 * Compares two results by the chosen column and swaps the operands for descending order, so equal
 * rows stay equal in both directions, as a sort needs.
 */
#include "walktestresultcomparator.h"

#include "walktestresult.h"

bool WalkTestResultComparator::operator()(const WalkTestResult *a, const WalkTestResult *b) const
{
    return ascending ? less(a, b) : less(b, a);
}

bool WalkTestResultComparator::less(const WalkTestResult *a, const WalkTestResult *b) const
{
    // Two nulls count as equal. Descending order swaps the operands, so nulls come last there.
    if (!a || !b)
        return !a && b;
    switch (column) {
    case 0:
        return a->modelName() + "(" + a->band() + ")" < b->modelName() + "(" + b->band() + ")";
    case 1:
        return a->rx() < b->rx();
    case 2:
        return a->channelName() < b->channelName();
    case 3:
        return a->frequency() < b->frequency();
    case 4:
        return a->txPower() < b->txPower();
    case 5:
        return a->timeScan() < b->timeScan();
    default:
        return a->id() < b->id();
    }
}
