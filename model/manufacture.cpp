/*
 * Keeps an ordered list of models and answers questions by walking it. Calls that look up a model
 * id go through getIndexModelFromID, so with duplicate ids the earliest entry wins; band work is
 * then left to the Model found. The detail save and the forwarded calls at the end use the first
 * model instead, which passes them to its first band. Edits to the list emit nothing:
 * manufactureChanged comes from the setters that go through assign, and only when the value
 * differs.
 */
#include "manufacture.h"

#include "common/trace.h"
#include "model.h"

#include <algorithm>

Manufacture::Manufacture(QObject *parent)
    : QObject(parent)
{}

QVariant Manufacture::modelList() const
{
    // QML can read a QList<QObject *> from a variant but does not know a list of Model pointers,
    // hence the copy. The models themselves are shared, not duplicated.
    QList<QObject *> list;
    for (Model *model : m_modelList)
        list.append(model);
    return QVariant::fromValue(list);
}

void Manufacture::setManufactureID(int value)
{
    assign(m_manufactureID, value);
}

void Manufacture::setManufactureName(const QString &value)
{
    assign(m_manufactureName, value);
}

void Manufacture::setIsInFrequencyRange(bool value)
{
    assign(m_isInFrequencyRange, value);
}

void Manufacture::setIsPresetData(bool value)
{
    m_isPresetData = value;
}

void Manufacture::addModel(Model *model)
{
    // Null must stay out of the list, as the loops below dereference each entry unchecked.
    if (model)
        m_modelList.append(model);
}

void Manufacture::newModel(const QString &modelName, const QString &bandName)
{
    // The parent destroys the model along with itself, if nothing has deleted it earlier.
    Model *model = new Model(this);
    // The id is fixed and not taken from getMaxModelID, so it is unique only in a list without a
    // model 1.
    model->setModelID(1);
    model->setModelName(modelName);
    model->newBand(bandName);
    m_modelList.append(model);
}

void Manufacture::deleteModel(int idModel)
{
    const int index = getIndexModelFromID(idModel);
    // Only the pointer leaves the list; the Model object is not deleted here.
    if (index >= 0)
        m_modelList.removeAt(index);
}

int Manufacture::deleteBand(int idModel, int idBand)
{
    const int index = getIndexModelFromID(idModel);
    if (index < 0)
        return -1;
    Model *model = m_modelList.at(index);
    if (!model->deleteBand(idBand))
        return -1;
    // With bands 1 and 2 in the model, deleting band 1 returns 2 because a band remains. Deleting
    // band 2 next empties the model, which is then dropped, and returns 1.
    if (!model->bands().isEmpty())
        return 2;
    m_modelList.removeAt(index);
    return 1;
}

int Manufacture::getMaxModelID() const
{
    // Starting from 0 gives 0 for an empty list; ids 3, 7 and 5 give 7.
    int maxId = 0;
    for (const Model *model : m_modelList)
        maxId = std::max(maxId, model->modelID());
    return maxId;
}

int Manufacture::getIdOfModelFromIndex(int index) const
{
    if (index < 0 || index >= m_modelList.size())
        return -1;
    return m_modelList.at(index)->modelID();
}

int Manufacture::getIndexModelFromID(int idModel) const
{
    for (int i = 0; i < m_modelList.size(); ++i) {
        if (m_modelList.at(i)->modelID() == idModel)
            return i;
    }
    return -1;
}

int Manufacture::getIndexBandFromID(int idModel, int idBand) const
{
    const int index = getIndexModelFromID(idModel);
    // The position counts within the bands of that model, and -1 stands for a missing model as
    // well as a missing band.
    return index < 0 ? -1 : m_modelList.at(index)->getIndexBandFromID(idBand);
}

QString Manufacture::getModelNameFromIdModel(int idModel) const
{
    const int index = getIndexModelFromID(idModel);
    return index < 0 ? QString() : m_modelList.at(index)->modelName();
}

int Manufacture::countBands() const
{
    int count = 0;
    for (const Model *model : m_modelList)
        count += model->bands().size();
    return count;
}

bool Manufacture::hasEnabledBand() const
{
    return std::any_of(m_modelList.cbegin(), m_modelList.cend(),
                       [](const Model *model) { return model->hasEnabledBand(); });
}

QVariant Manufacture::getEnabledModels() const
{
    QList<QObject *> list;
    for (Model *model : m_modelList) {
        if (model->hasEnabledBand())
            list.append(model);
    }
    return QVariant::fromValue(list);
}

void Manufacture::saveDetailProfilesInfo(const QString &modelName, double stepSize, double txPower,
                                         const QString &bandName, const QString &rx,
                                         const QString &deviceType)
{
    SPL_TRACE << "model " << modelName << ", band " << bandName;
    Model *model = firstModel();
    if (!model)
        return;
    // The name is stored even when the model has no band; the model then ignores the remaining
    // values.
    model->setModelName(modelName);
    // The argument order changes here: the model wants band name and rx before the two numbers.
    // Step size and power are both double, so swapping them would still compile.
    model->saveDetailProfilesInfo(bandName, rx, stepSize, txPower, deviceType);
}

// ---- Forwarded to the first model ----

void Manufacture::addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage)
{
    if (Model *model = firstModel())
        model->addSpecificFrequency(typeSpec, freqStart, freqEnd, usage);
}

void Manufacture::addTxPower(double value, bool intermod)
{
    if (Model *model = firstModel())
        model->addTxPower(value, intermod);
}

bool Manufacture::checkValidSpecificFrequencyModelProfiles(int idModel, int idBand) const
{
    // The answer is for the first model, whatever idModel says.
    Q_UNUSED(idModel)
    const Model *model = firstModel();
    return model ? model->checkValidSpecificFrequencyModelProfiles(idBand) : false;
}

bool Manufacture::checkValidValueOfFrequency(int idSpec, double freq) const
{
    const Model *model = firstModel();
    return model ? model->checkValidValueOfFrequency(idSpec, freq) : false;
}

void Manufacture::deleteSpecificFrequency(int idSpec)
{
    if (Model *model = firstModel())
        model->deleteSpecificFrequency(idSpec);
}

void Manufacture::deleteTxPower(int idTx)
{
    if (Model *model = firstModel())
        model->deleteTxPower(idTx);
}

void Manufacture::deleteAllSpecificFrequency()
{
    if (Model *model = firstModel())
        model->deleteAllSpecificFrequency();
}

void Manufacture::deleteAllTxPower()
{
    if (Model *model = firstModel())
        model->deleteAllTxPower();
}

int Manufacture::getMaxIDInSpecificFrequencyList() const
{
    const Model *model = firstModel();
    // A first model without bands also gives -1, so the caller cannot tell that case from an empty
    // list.
    return model ? model->getMaxIDInSpecificFrequencyList() : -1;
}

int Manufacture::getMaxIDInTXPowerList() const
{
    const Model *model = firstModel();
    return model ? model->getMaxIDInTXPowerList() : -1;
}

QVariant Manufacture::getSpecificFrequencyModelProfiles() const
{
    const Model *model = firstModel();
    return model ? model->getSpecificFrequencyModelProfiles() : QVariant(QStringLiteral(""));
}

QVariant Manufacture::getTXPowerList() const
{
    const Model *model = firstModel();
    return model ? model->getTXPowerList() : QVariant(QStringLiteral(""));
}

QVariant Manufacture::getInterModulationSpacingList() const
{
    const Model *model = firstModel();
    return model ? model->getInterModulationSpacingList() : QVariant(QStringLiteral(""));
}
