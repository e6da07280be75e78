#pragma once

#include "ScanProblem.h"

#include <zedaraveri/as/AssetDatabase.h>

#include <Orvanta/OGUID.h>

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

namespace as
{

class FileReader;
class FileWriter;
class SafeFileBatch;

// What one scan found: the new state of the data folder and what was wrong with it.
struct ScanResult
{
	bool ok = true; // false: the data folder could not be read; database is then empty
	bool cancelled = false;
	QString error;
	AssetDatabase database;
	QVector<ScanProblem> problems;
	// Assets whose content failed its check in this scan (they are blocked).
	QVector<Orvanta::OGUID> invalid;
};

// One scan of a data folder, run synchronously on the caller's thread (the asset manager runs it
// on its worker). It compares what it finds with the previous state and reads only sidecars whose
// stamp changed; files without a sidecar are imported (sidecar and runtimes created); damaged
// sidecars are kept aside and replaced; duplicate GUIDs get new ones; missing runtimes are made again.
class AssetScanner
{
public:
	struct Options
	{
		QString root; // absolute, ending with '/'
		const FileReader *reader = nullptr;
		bool gpuCompression = true;
		std::function<bool()> cancelled;
		// 0..100, called when the value changes.
		std::function<void(int)> progress;
		// A batch of imports begins (true) or ends (false); text names its first file.
		std::function<void(bool started, const QString &text)> importBatch;
	};

	explicit AssetScanner(Options options);

	// previous: the last known state (the index of the last session, or the current database).
	ScanResult run(const AssetDatabase &previous);
	// The same, with the last known state asked for only once the folders have been walked, so that
	// it can be loaded meanwhile.
	ScanResult run(const std::function<AssetDatabase()> &previousAfterWalk);

private:
	struct Candidate;

	// For a file whose record (known: the previous state's at its path, or null) does not stand as it
	// is: its sidecar's data, read only when the record does not have it. False when it cannot be had.
	bool readSidecar(Candidate &c, const Asset &known, ScanResult &result) const;
	void resolveDuplicates(QVector<Candidate> &candidates, const AssetDatabase &previous, ScanResult &result) const;
	// present: the runtimes folder's files, GUID -> file name.
	void checkRuntimes(QVector<Candidate> &candidates, const QHash<Orvanta::OGUID, QString> &present,
		ScanResult &result) const;
	void importCandidates(QVector<Candidate> &candidates, ScanResult &result);
	bool writeSidecar(Candidate &c, FileWriter &writer, ScanResult &result) const;
	void commitBatch(SafeFileBatch &batch, QVector<Candidate> &candidates, const QVector<int> &written,
		ScanResult &result) const;
	void reportProgress(int value);

	Options options_;
	int lastProgress_ = -1;
};

} // namespace as
