// PDF reports: each job writes its file on a thread of its own.

#include "appcontroller.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include "common/threadreaper.h"
#include "common/tracewarning.h"
#include "printermanager.h"

namespace {
// Moves job to a new thread owned by the controller, runs start there and
// hands its answer to the controller; thread and job go once the job has
// answered, and the controller waits for a job still writing when it goes.
void runJob(AppController *controller, PrinterManager *job, void (PrinterManager::*start)())
{
    auto *thread = new QThread(controller);
    thread->setObjectName(QStringLiteral("PdfReportJob"));
    job->moveToThread(thread);
    QObject::connect(thread, &QThread::started, job, start);
    // Direct: the thread ends also while the controller's thread waits for it.
    QObject::connect(job, &PrinterManager::printFinish, thread, &QThread::quit, Qt::DirectConnection);
    QObject::connect(job, &PrinterManager::printFinish, job, &QObject::deleteLater);
    QObject::connect(job, &PrinterManager::printFinish, controller, &AppController::printPDFReportResponse,
                     Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}
} // namespace

void AppController::printPdf(QVariantList aImageList, QString pathOutput, bool flagWT, int numberOfPage)
{
    if (flagWT) {
        // The walk-test report has one image: this form cannot print it.
        SPL_WARN << "a page list given for a walk-test report: nothing printed";
        QMetaObject::invokeMethod(this, "printPDFReportResponse", Qt::QueuedConnection, Q_ARG(bool, false));
        return;
    }
    auto *job = new PrinterManager();
    job->setImageList(aImageList, numberOfPage);
    job->setOutputPath(pathOutput);
    runJob(this, job, &PrinterManager::printPdf);
}

void AppController::printPdf(QVariant aImage, QString pathOutput, bool flagWT)
{
    if (!flagWT) {
        SPL_WARN << "a single image given for a page report: nothing printed";
        QMetaObject::invokeMethod(this, "printPDFReportResponse", Qt::QueuedConnection, Q_ARG(bool, false));
        return;
    }
    auto *job = new PrinterManager();
    job->setImage(aImage);
    job->setOutputPath(pathOutput);
    runJob(this, job, &PrinterManager::printPdfWalkTest);
}

void AppController::waitForReportJobs()
{
    // A report being written is finished, for ReportJobWaitMs at most in
    // all; a thread still running then is freed once it ends (a running
    // thread must not be destroyed).
    QDeadlineTimer deadline(ReportJobWaitMs);
    for (QThread *thread :
         findChildren<QThread *>(QStringLiteral("PdfReportJob"), Qt::FindDirectChildrenOnly)) {
        if (thread->wait(deadline))
            continue;
        SPL_WARN << "a PDF report job did not end in time; left running";
        thread->setParent(nullptr);
        QObject::disconnect(thread, &QThread::finished, thread, nullptr);
        ThreadReaper::adopt(thread);
    }
}

void AppController::printPDFReportResponse(bool bResult)
{
    SPL_TRACE << Q_FUNC_INFO;
    emit printPDFReportFinished(bResult);
}
