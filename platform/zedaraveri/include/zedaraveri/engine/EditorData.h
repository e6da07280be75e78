#pragma once

#include <QString>
#include <QStringList>

namespace engine
{

// The data the editor ships: the engine's core data (its system script "core/orvanta.osc", the base
// materials of impostors, the flat normal map) and the editor's own (its script "editor2/editor.osc",
// the material previews' mesh and checker, the impostor creator's sky). It lies in "editor_data/"
// beside the editor's binaries, laid out as in a data folder, and is laid into every project that
// lacks a file of it. A project's own file always wins: nothing is ever written over a path it has.
class EditorData
{
public:
	// "<binaries>/editor_data/": absolute, ending with '/'.
	static QString sourceFolder();

	struct Result
	{
		// Data-relative paths of the files laid.
		QStringList laid;
		// One message per file that could not be laid; the others are laid all the same.
		QStringList errors;
	};
	// Copies each file under source to the same relative path under the data folder where nothing
	// (file, folder or link) has that path yet. A missing source lays nothing and is no error.
	static Result layMissing(const QString &source, const QString &dataFolder);
	// Lays what the engine's data folder lacks from sourceFolder() and logs what was laid and what not.
	static void layIntoProject();

	// The script to run (data-relative): as given when the data folder has it, else the shipped copy
	// under source (absolute), else as given (whose absence the engine reports). An absolute script
	// is the caller's own choice and stays.
	static QString scriptPath(const QString &source, const QString &dataFolder, const QString &script);
	// The editor's script.
	static QString scriptPath(const QString &source, const QString &dataFolder)
	{
		return scriptPath(source, dataFolder, QString::fromLatin1(SCRIPT));
	}
	static constexpr const char *SCRIPT = "editor2/editor.osc";
	// The engine's system script, run while the engine starts.
	static constexpr const char *SYSTEM_SCRIPT = "core/orvanta.osc";
};

} // namespace engine
