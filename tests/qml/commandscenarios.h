#pragma once

#include <QString>

class AppController;
class CommandRecorder;

// The units of the recorder's site, by their ids in the Device List.
struct RecordedSite
{
    int lark = -1;
    int wren = -1;
    int charger = -1;
};

// The commands the documents give, in scenarios of the command recording
// (controller_commands.json). Each returns false when a command could not
// be given or did not end.
namespace CommandScenarios {
// The Tags window on the project's tags; the list is empty again afterwards.
bool tags(AppController *controller, CommandRecorder *commands);
// The Device List's sorts and an unlink (the Wren goes back among the found devices).
bool deviceList(AppController *controller, CommandRecorder *commands, const RecordedSite &site);
// A setting written to a unit, a plan calculated, applied and deployed.
bool unitWrites(AppController *controller, CommandRecorder *commands, const RecordedSite &site);
// An RF scan and a walk test started and stopped.
bool scanAndWalk(AppController *controller, CommandRecorder *commands, const RecordedSite &site);
// An RF scan stopped while its pass is running (the Lark's slow second
// channel).
bool scanStopped(AppController *controller, CommandRecorder *commands);
// Exports and imports of every kind, saves and opens, good and refused, in
// folder; the project saved first is opened again.
bool files(AppController *controller, CommandRecorder *commands, const RecordedSite &site,
           const QString &folder);
// The screens' calls whose answer is a signal of the controller (the tabs,
// modes, sorts, the windows' working lists, pages, the language), on the
// project the files left open; files of the run in folder.
bool screenSignals(AppController *controller, CommandRecorder *commands, const RecordedSite &site,
                   const QString &folder);
} // namespace CommandScenarios
