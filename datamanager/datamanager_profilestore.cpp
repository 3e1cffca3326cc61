// Model profiles in the database: merging a model-profile file into the
// library, rewriting the library's tables, and the two saves of the Device
// Profiles window.

#include "datamanager.h"

#include "common/constants.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "files/filemanager.h"
#include "model/band.h"
#include "model/devicelibrary.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "storage/databasemanager.h"

#include <QJsonObject>

#include <algorithm>

namespace {

// The comparison is exact, with case and spaces, unlike the trimmed, upper-cased matching used for
// the users of a profile. During an import "Abc" and "ABC" are therefore two manufacturers. The
// first match in library order is returned, or null.
Manufacture *findManufactureByName(const QList<QObject *> &library, const QString &name)
{
    for (QObject *object : library) {
        auto *manufacture = qobject_cast<Manufacture *>(object);
        if (manufacture && manufacture->manufactureName() == name)
            return manufacture;
    }
    return nullptr;
}

// Reads manufacture without a null test, so the caller must pass an existing one; the import calls
// it only after the manufacturer was found.
Model *findModelByName(const Manufacture *manufacture, const QString &name)
{
    for (Model *model : manufacture->models()) {
        if (model->modelName() == name)
            return model;
    }
    return nullptr;
}

// Lets the import skip bands the library already has. The name alone decides, so a band with the
// same name but other values counts as present.
bool hasBandNamed(const Model *model, const QString &name)
{
    const QList<Band *> bands = model->bands();
    return std::any_of(bands.begin(), bands.end(),
                       [&](const Band *band) { return band->bandName() == name; });
}

// Of two manufacturers of one name in a file, the one with more models wins;
// with as many models, the one with more bands; otherwise the first.
bool replacesEarlier(const Manufacture *later, const Manufacture *earlier)
{
    // With 3 models against 2 the later one wins whatever its bands. With 2 against 2 the bands
    // decide: 9 against 7 replaces the earlier one, 9 against 9 keeps it.
    const int laterModels = later->models().size();
    const int earlierModels = earlier->models().size();
    if (laterModels != earlierModels)
        return laterModels > earlierModels;
    return later->countBands() > earlier->countBands();
}

} // namespace

// Models carry a copy of their manufacturer's id. It must be renewed after the manufacturer gets a
// new one, or the copies keep the old number.
void DataManager::updateManufactureIDOfModels(Manufacture *manufacture)
{
    if (!manufacture)
        return;
    for (Model *model : manufacture->models())
        model->setManufactureID(manufacture->manufactureID());
}

// Works in four steps: check the file, turn it into records, reduce these to one manufacturer per
// name, then merge them into the library. The library is not touched until the first three have
// passed, so a refused file leaves it as it was. The tables are not rewritten here;
// updateAllTableRelateToModelProfile does that.
bool DataManager::importModelProfile(const QString &fileName, bool isFromMenu, bool isPreset)
{
    const int fileId = isFromMenu ? FileManager::idModelProfilesMenu : FileManager::idModelProfiles;
    QJsonObject root;
    const bool checked = m_fileManager->readCheckedImportFile(fileName, fileId, root);
    SPL_TRACE << "Value is: " << checked;
    if (!checked)
        return false;
    QList<Manufacture *> read;
    if (!m_fileManager->importModelProfileObject(root, read, isPreset ? 1 : 0)) {
        // Records read before the failure belong to this method and have no other owner yet, so
        // they are freed before it returns.
        qDeleteAll(read);
        SPL_WARN << "model profile file refused: " << fileName;
        emit errorFromFileManager(fileId, FileManager::fileErrorData);
        return false;
    }

    // One manufacturer per name of the file.
    QList<Manufacture *> chosen;
    for (Manufacture *manufacture : qAsConst(read)) {
        const auto earlier = std::find_if(chosen.begin(), chosen.end(), [&](const Manufacture *other) {
            return other->manufactureName() == manufacture->manufactureName();
        });
        if (earlier == chosen.end()) {
            chosen.append(manufacture);
        } else if (replacesEarlier(manufacture, *earlier)) {
            // The winner takes over the place of the one it replaces. A file with A of 2 models,
            // B, and A of 5 models leaves the larger A first and B second. The loser is freed at
            // once because chosen no longer refers to it.
            delete *earlier;
            *earlier = manufacture;
        } else {
            delete manufacture;
        }
    }

    // The file joins the library: manufacturers of a new name are appended;
    // a manufacturer the library knows gains the models it lacks, and its
    // known models the bands they lack. Nothing of the library is removed.
    for (Manufacture *manufacture : qAsConst(chosen)) {
        Manufacture *existing =
            findManufactureByName(m_deviceLibrary->getListModelProfile(), manufacture->manufactureName());
        if (!existing) {
            // The id comes first because updateManufactureIDOfModels copies it into the models.
            // With 4 as the highest id the new manufacturer gets 5, and it must join the library
            // before the next pass asks for the maximum again.
            manufacture->setManufactureID(m_deviceLibrary->getMaxManufactureID() + 1);
            SPL_TRACE << "id of tempManuMP = " << manufacture->manufactureID();
            manufacture->setParent(m_deviceLibrary);
            updateManufactureIDOfModels(manufacture);
            m_deviceLibrary->addNewManufacture(manufacture);
            continue;
        }
        for (Model *model : manufacture->models()) {
            Model *known = findModelByName(existing, model->modelName());
            if (!known) {
                // The model's id from the file could clash with one already used under this
                // manufacturer, so it gets the next free one: after 3 comes 4. Its bands hold a
                // copy of the model id and are changed along with it.
                model->setModelID(existing->getMaxModelID() + 1);
                model->setManufactureID(existing->manufactureID());
                // A QObject deletes its children, so the model needs its new parent before the
                // manufacturer from the file is deleted at the end of this pass.
                model->setParent(existing);
                for (Band *band : model->bands())
                    band->setModelID(model->modelID());
                existing->addModel(model);
                continue;
            }
            for (Band *band : model->bands()) {
                // A band that the library already has keeps its values; the one from the file
                // stays with its old parent.
                if (hasBandNamed(known, band->bandName()))
                    continue;
                band->setBandID(known->getMaxBandID() + 1);
                band->setModelID(known->modelID());
                band->setParent(known);
                known->addBand(band);
            }
        }
        // Only the shell and the records that were not taken over are left to go here. New
        // manufacturers never reach this line, since the continue above leaves them to the
        // library.
        delete manufacture;
    }
    return true;
}

bool DataManager::updateAllTableRelateToModelProfile()
{
    const QList<QObject *> library = m_deviceLibrary->getListModelProfile();
    SPL_TRACE << "updateAllTableRelateToModelProfile in datamanager with num = " << library.size();
    // One transaction: any failed delete or insert rolls all nine tables back.
    const bool written = m_dataBaseManager->rewriteModelProfiles(library);
    SPL_TRACE << "updateAllTableRelateToModelProfile finished: " << written;
    return written;
}

bool DataManager::updateManufactureTable()
{
    const QList<QObject *> library = m_deviceLibrary->getListModelProfile();
    // The transaction opens before the delete, so that a later failure can bring the old rows
    // back. If it cannot be opened, nothing has changed and no rollback is needed.
    if (!m_dataBaseManager->beginTransaction())
        return false;
    bool ok = m_dataBaseManager->deleteAllDataOfTable(TABLE_MANUFACTURE);
    if (ok)
        SPL_TRACE << "updateManufactureTable in datamanager with num = " << library.size();
    // Rows are numbered by position, as the full rewrite numbers them, so the
    // Model rows keep pointing at their manufacturers.
    for (int i = 0; ok && i < library.size(); ++i) {
        const auto *manufacture = qobject_cast<const Manufacture *>(library.at(i));
        if (!manufacture)
            continue;
        int rowId = 0;
        ok = m_dataBaseManager->insertTableManufacture(manufacture->manufactureName().trimmed(),
                                                       manufacture->isPresetData(), &rowId);
        if (!ok)
            SPL_WARN << "manufacturer " << manufacture->manufactureName()
                     << " not stored in table Manufacture";
    }
    // A failed commit also clears ok and so takes the same rollback path as a failed insert.
    if (ok)
        ok = m_dataBaseManager->commit();
    if (!ok) {
        m_dataBaseManager->rollback();
        SPL_WARN << "updateManufactureTable failed, rolled back";
        return false;
    }
    SPL_TRACE << "updateManufactureTable finished";
    return true;
}

bool DataManager::updateModelTable()
{
    const QList<QObject *> library = m_deviceLibrary->getListModelProfile();
    if (!m_dataBaseManager->beginTransaction())
        return false;
    bool ok = m_dataBaseManager->deleteAllDataOfTable(TABLE_MODEL);
    if (ok)
        SPL_TRACE << "updateModelTable in datamanager with num = " << library.size();
    // manufacture_id is the manufacturer's position + 1, the id the rewrites
    // give its row.
    int manufactureRow = 0;
    for (int i = 0; ok && i < library.size(); ++i) {
        const auto *manufacture = qobject_cast<const Manufacture *>(library.at(i));
        if (!manufacture)
            continue;
        // Counts only real manufacturers, the same entries for which updateManufactureTable
        // inserts a row, so the two numberings agree. The ids held in memory are not used:
        // manufacturers with ids 1 and 4 have rows 1 and 2, and the models of the second are
        // stored with 2.
        ++manufactureRow;
        for (const Model *model : manufacture->models()) {
            ok = m_dataBaseManager->insertTableModel(
                manufactureRow, model->modelName().trimmed(), model->numOfChannel(), model->stepSize(),
                model->txPower(), model->deviceType(), model->isPresetData());
            if (!ok)
                SPL_WARN << "model " << model->modelName() << " not stored in table Model";
            // This leaves only the inner loop; the outer one then stops because its condition
            // tests ok.
            if (!ok)
                break;
        }
    }
    if (ok)
        ok = m_dataBaseManager->commit();
    if (!ok) {
        m_dataBaseManager->rollback();
        SPL_WARN << "updateModelTable failed, rolled back";
        return false;
    }
    SPL_TRACE << "updateModelTable finished";
    return true;
}

void DataManager::saveDetailProfilesInfo(const QString &manuName, const QString &modelName, double stepSize,
                                         double txPower, const QString &bandName, const QString &rx,
                                         const QString &deviceType)
{
    SPL_TRACE << "run saveDetailProfilesInfo function in datamanager";
    m_deviceLibrary->saveDetailProfilesInfo(manuName, modelName, stepSize, txPower, bandName, rx, deviceType);
}

// The result is the library's own. This method starts no table rewrite itself, so true says
// nothing here about the database.
bool DataManager::saveModelProfile(bool isNewModel, bool isNewTemp, const QString &nameManufacture,
                                   const QString &nameModel, const QString &nameBand)
{
    return m_deviceLibrary->saveModelProfile(isNewModel, isNewTemp, nameManufacture, nameModel, nameBand);
}
