#pragma once

#include <QObject>

// One cell of a receiver's group/channel table: a group index, a channel
// index within that group (both 0-based) and the preset frequency in MHz.
// The setters are plain stores: a cell never signals a change.
class CellElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int indexGroup READ indexGroup WRITE setIndexGroup NOTIFY FreqValueChanged)
    Q_PROPERTY(int indexChannel READ indexChannel WRITE setIndexChannel NOTIFY FreqValueChanged)
    Q_PROPERTY(double freqValue READ freqValue WRITE setFreqValue NOTIFY FreqValueChanged)

public:
    explicit CellElement(QObject *parent = nullptr);
    CellElement(int indexGroup, int indexChannel, double freqValue);

    int indexGroup() const { return m_indexGroup; }
    int indexChannel() const { return m_indexChannel; }
    double freqValue() const { return m_freqValue; }

    void setIndexGroup(int value) { m_indexGroup = value; }
    void setIndexChannel(int value) { m_indexChannel = value; }
    void setFreqValue(double value) { m_freqValue = value; }

signals:
    void FreqValueChanged();

private:
    int m_indexGroup = 0;
    int m_indexChannel = 0;
    double m_freqValue = -1.0;
};
