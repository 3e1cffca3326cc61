/*
 * Creates table cells, either with default values or filled but without a parent.
 */
#include "cellelement.h"

CellElement::CellElement(QObject *parent)
    : QObject(parent)
{}

CellElement::CellElement(int indexGroup, int indexChannel, double freqValue)
    : QObject(nullptr)
    , m_indexGroup(indexGroup)
    , m_indexChannel(indexChannel)
    , m_freqValue(freqValue)
{}
