/*
 * Sets RuntimeEnvironment's data directory to a temporary folder and clears it before that folder
 * is removed.
 */
#include "fixture_datamanager.h"

#include "common/runtimeenvironment.h"

DataManagerFixture::DataManagerFixture()
{
    RuntimeEnvironment::setLoopbackOnly(true);
    RuntimeEnvironment::setDataDirectory(m_dir.path());
}

DataManagerFixture::~DataManagerFixture()
{
    RuntimeEnvironment::setDataDirectory(QString());
}
