#pragma once

#include <QString>
#include <QStringList>

namespace engine
{

// The editor's own data (its script "editor2/editor.osc", the material previews' mesh and checker,
// the impostor creator's sky): shipped in "editor_data/" beside the editor's binaries, laid out as in
// a data folder, and laid into every project that lacks a file of it. A project's own file always
// wins: nothing is ever written over a path the project has.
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

	// The editor script to run: "editor2/editor.osc" when the data folder has it, else the editor's
	// own copy under source (absolute), else "editor2/editor.osc" (whose absence the engine reports).
	static QString scriptPath(const QString &source, const QString &dataFolder);
	static constexpr const char *SCRIPT = "editor2/editor.osc";
};

} // namespace engine
