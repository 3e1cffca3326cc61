/*
 * Holds a model's own fields and an ordered list of bands, and is the middle step between
 * Manufacture and Band. Lookups by band id go through getIndexBandFromID, where the earliest match
 * wins. The detail save and the forwarded calls use the first band instead, and
 * checkValidSpecificFrequencyModelProfiles does so even though it is given a band id. Edits to the
 * list emit nothing; modelChanged comes from the setters that go through assign.
 */
#include "model.h"

#include "band.h"
#include "common/trace.h"

#include <algorithm>

Model::Model(QObject *parent)
    : QObject(parent)
{}

QVariant Model::bandList() const
{
    QList<QObject *> list;
    for (Band *band : m_bandList)
        list.append(band);
    return QVariant::fromValue(list);
}

void Model::setModelID(int value)
{
    assign(m_modelID, value);
}

void Model::setModelName(const QString &value)
{
    assign(m_modelName, value);
}

void Model::setNumOfChannel(int value)
{
    assign(m_numOfChannel, value);
}

void Model::setStepSize(double value)
{
    assign(m_stepSize, value);
}

void Model::setTxPower(double value)
{
    assign(m_txPower, value);
}

void Model::setDeviceType(int value)
{
    assign(m_deviceType, value);
}

void Model::setManufactureID(int value)
{
    assign(m_manufactureID, value);
}

void Model::setIsInFrequencyRange(bool value)
{
    assign(m_isInFrequencyRange, value);
}

void Model::setIsPresetData(bool value)
{
    m_isPresetData = value;
}

void Model::addBand(Band *band)
{
    // Null must stay out of the list, because the loops and lookups dereference each band
    // unchecked.
    if (band)
        m_bandList.append(band);
}

void Model::newBand(const QString &bandName)
{
    // With the model as parent, the band is destroyed along with the model at the latest.
    Band *band = new Band(this);
    band->setBandID(1);
    band->setBandName(bandName);
    m_bandList.append(band);
}

bool Model::deleteBand(int idBand)
{
    const int index = getIndexBandFromID(idBand);
    if (index < 0)
        return false;
    // Only the entry goes; the Band object is not deleted here. Later bands move down one
    // position, so an index fetched earlier may now point at another band, and removing the first
    // entry changes the band that the forwarded calls work on.
    m_bandList.removeAt(index);
    return true;
}

int Model::getMaxBandID() const
{
    // The floor of 0 also means that negative ids do not show in the result.
    int maxId = 0;
    for (const Band *band : m_bandList)
        maxId = std::max(maxId, band->bandID());
    return maxId;
}

int Model::getIndexBandFromID(int idBand) const
{
    for (int i = 0; i < m_bandList.size(); ++i) {
        if (m_bandList.at(i)->bandID() == idBand)
            return i;
    }
    return -1;
}

QString Model::getBandNameFromIdBand(int idBand) const
{
    const int index = getIndexBandFromID(idBand);
    return index < 0 ? QString() : m_bandList.at(index)->bandName();
}

bool Model::isEnabledBand(const Band *band)
{
    // One edge other than -1.0 is enough: with appEnable on, start -1.0 and end 600.0 pass, while
    // -1.0 for both fails. With appEnable off the edges do not matter.
    return band->appEnable() && (band->freqStart() != -1.0 || band->freqEnd() != -1.0);
}

bool Model::hasEnabledBand() const
{
    // Stops at the first band that passes. A model without bands gives false and is therefore left
    // out of Manufacture::getEnabledModels.
    return std::any_of(m_bandList.cbegin(), m_bandList.cend(), isEnabledBand);
}

QVariant Model::getEnabledBands() const
{
    QList<QObject *> list;
    for (Band *band : m_bandList) {
        if (isEnabledBand(band))
            list.append(band);
    }
    return QVariant::fromValue(list);
}

// The values go into the first band; the model's own step size, power and device type fields stay
// as they were.
void Model::saveDetailProfilesInfo(const QString &bandName, const QString &rx, double stepSize,
                                   double txPower, const QString &deviceType)
{
    SPL_TRACE << "band " << bandName << ", rx " << rx << ", step " << stepSize << ", power " << txPower
              << ", type " << deviceType;
    Band *band = firstBand();
    if (!band)
        return;
    band->setBandName(bandName);
    // From here on an empty text or a 0 means "keep the old value", so these fields cannot be
    // cleared this way. With step 25 and power 0, the step size becomes 25 and the power stays.
    if (!rx.isEmpty())
        band->setRx(rx);
    if (stepSize != 0.0)
        band->setStepSize(stepSize);
    if (txPower != 0.0)
        band->setTxPower(txPower);
    if (!deviceType.isEmpty())
        band->setDeviceType(deviceType);
}

// ---- Forwarded to the first band ----

void Model::addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage)
{
    if (Band *band = firstBand())
        band->addSpecificFrequency(typeSpec, freqStart, freqEnd, usage);
}

void Model::addTxPower(double value, bool intermod)
{
    if (Band *band = firstBand())
        band->addTxPower(value, intermod);
}

bool Model::checkValidSpecificFrequencyModelProfiles(int idBand) const
{
    Q_UNUSED(idBand)
    const Band *band = firstBand();
    return band ? band->checkValidSpecificFrequencyModelProfiles() : false;
}

bool Model::checkValidValueOfFrequency(int idSpec, double freq) const
{
    const Band *band = firstBand();
    return band ? band->checkValidValueOfFrequency(idSpec, freq) : false;
}

void Model::deleteSpecificFrequency(int idSpec)
{
    if (Band *band = firstBand())
        band->deleteSpecificFrequency(idSpec);
}

void Model::deleteTxPower(int idTx)
{
    if (Band *band = firstBand())
        band->deleteTxPower(idTx);
}

void Model::deleteAllSpecificFrequency()
{
    if (Band *band = firstBand())
        band->deleteAllSpecificFrequency();
}

void Model::deleteAllTxPower()
{
    if (Band *band = firstBand())
        band->deleteAllTxPower();
}

int Model::getMaxIDInSpecificFrequencyList() const
{
    const Band *band = firstBand();
    return band ? band->getMaxIDInSpecificFrequencyList() : -1;
}

int Model::getMaxIDInTXPowerList() const
{
    const Band *band = firstBand();
    return band ? band->getMaxIDInTXPowerList() : -1;
}

QVariant Model::getSpecificFrequencyModelProfiles() const
{
    const Band *band = firstBand();
    return band ? band->specificFrequency() : QVariant(QStringLiteral(""));
}

QVariant Model::getTXPowerList() const
{
    const Band *band = firstBand();
    return band ? band->txPowerList() : QVariant(QStringLiteral(""));
}

QVariant Model::getInterModulationSpacingList() const
{
    const Band *band = firstBand();
    return band ? band->intermodulationSpacing() : QVariant(QStringLiteral(""));
}
