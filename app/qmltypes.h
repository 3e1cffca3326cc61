#pragma once

// The program's own types the documents use, registered once before the
// first engine loads a document (the program and every test runner).
namespace QmlTypes {
void registerAll();
}
