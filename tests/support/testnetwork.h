#pragma once

#include <QByteArray>
#include <QString>

// What keeps a test's units its own, so that another test program, a second
// build tree's tests, the program itself or the standalone emulator running
// on this machine at the same time never change a test's result.
//
// Every test executable that spectrall_add_test builds links this file: at
// start the process gets a discovery search target of its own
// (SPL_SSDP_ST), so a discovery that a controller starts in a test hears no
// unit but the test's own (others answer and announce the usual target,
// which the finder drops). A test that discovers its own units lets them
// answer searchTarget().
namespace TestNetwork {

// The search target of this process ("urn:spectrall-test:device:<pid>:1").
QString searchTarget();

// 127.A.B.n: A and B from the process id (as the journeys' units), so that
// no other process running now uses the address; never 127.0.x.x, where
// the standalone emulator's units live. n: 1..254.
QString unitAddress(int n);

} // namespace TestNetwork
