#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Generator of hostile variants of a file the program wrote: every mutant is
// a deterministic function of the original text and a seed, so that a
// failing sample can be rebuilt from its seed alone.
//
// Mutations: byte flips, truncation, deleted and duplicated keys, values of
// the wrong JSON type, huge / negative / fractional numbers, deep nesting,
// garbage, invalid UTF-8, NUL bytes, control characters in texts and
// oversized lists.
namespace Mutations {

enum Kind
{
    ByteFlip,
    Truncate,
    DeleteKey,
    DuplicateKey,
    WrongType,
    ExtremeNumber,
    DeepNesting,
    Garbage,
    InvalidUtf8,
    NulByte,
    ControlText,
    OversizedList,
    KindCount
};

QString kindName(int kind);

// The mutant of original for seed (its kind is seed % KindCount).
QByteArray mutate(const QByteArray &original, quint32 seed);

// Mutants a driver makes of each file kind: SPECTRALL_MUTANTS when set,
// else DefaultSamples (SanitizedSamples in a sanitized build, where every
// mutant costs several times as much).
constexpr int DefaultSamples = 2000;
constexpr int SanitizedSamples = 300;
int samples();

// "seed N (kind)", how a driver names a mutant.
QString seedName(quint32 seed);

} // namespace Mutations
