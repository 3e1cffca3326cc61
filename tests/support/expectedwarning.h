#pragma once

#include <QRegularExpression>
#include <QTest>

// A test that provokes a failure on purpose declares the failure trace it
// expects (SPL_WARN, common/trace.h) before provoking it: Qt Test swallows
// the declared trace and fails the test when it does not come. Any other
// failure trace of the program fails the test (tests/CMakeLists.txt).
// `text` is a part of the trace's text, taken literally.
inline void expectFailureTrace(const QString &text)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^###SPL_WARN-.*") +
                                                          QRegularExpression::escape(text)));
}
