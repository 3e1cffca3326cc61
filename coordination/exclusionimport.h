#pragma once

// What an import of exclusion rows took from its file: the user's own rows
// read and taken (the list holds a limited number), and the rows of RF scans
// and TV channels that found their scan or channel in the project and those
// that did not.
struct ExclusionImport
{
    int userRowsInFile = 0;
    int userRowsTaken = 0;
    int derivedRowsMatched = 0;
    int derivedRowsLeftOut = 0;

    bool leftSomethingOut() const { return userRowsTaken < userRowsInFile || derivedRowsLeftOut > 0; }
};
