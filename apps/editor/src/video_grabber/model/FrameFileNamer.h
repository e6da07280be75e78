#pragma once

#include <Orvanta/Vector.h>

#include <QString>
#include <QStringList>

// The numbered names of the grabbed frames ("frame_<n>.<ext>") in one output folder. A number is
// taken when any entry (file or folder) is named with it and one of the grabber's extensions, whatever
// format the grab writes, so a frame never replaces another while numbers remain. Once they run out
// the numbers go round in a circle from the newest frame, overwriting the oldest.
//
// Names match the prefix and the extensions in any case, as the system's name filters do. GUI thread.
class FrameFileNamer
{
public:
	// One below the largest 32-bit int, so the next number of the last one never overflows.
	static constexpr int DEFAULT_MAX_NUMBER = 2147483646;
	// The numbers one check tries in turn before it looks at the whole folder.
	static constexpr int PROBE_COUNT = 5;

	struct CollectedNumbers
	{
		// In the listing's order: the newest entry first.
		Orvanta::Vector<int> numbers;
		// The newest entry's number, -1 for an empty folder.
		int newest = -1;
	};

	// Numbers stay below maxNumber (at least 1).
	explicit FrameFileNamer(int maxNumber = DEFAULT_MAX_NUMBER);

	// The output folder: absoluteFolder names the files and the messages, folder (as the grabber's
	// settings give it) is listed and probed. The number is chosen afresh at the next check.
	void setFolder(const QString &absoluteFolder, const QString &folder);
	const QString &getAbsoluteFolder() const { return absoluteFolder_; }
	const QString &getFolder() const { return folder_; }

	// The number of the next file; -1 before the first check of the folder.
	int getNumber() const { return number_; }
	// Set once the numbers ran out: the next frames overwrite older ones.
	bool isOverwriting() const { return overwrite_; }
	int getMaxNumber() const { return maxNumber_; }
	// The extensions of the grabber's formats 0 to 7.
	const Orvanta::Vector<QString> &getExtensions() const { return extensions_; }

	// "%1%2.%3": the prefix, the middle part (the number) and the extension.
	static QString pattern();
	// The next file's name and path for an extension: "frame_<number>.<extension>".
	QString fileName(const QString &extension) const;
	QString filePath(const QString &extension) const;

	// Checks the folder and chooses the next free number, or moves it on after a saved frame. False,
	// with one logged line, for a folder the editor cannot write frames into; the number is then left.
	bool check_dir();
	// Chooses the lowest number that no entry of the folder uses, or, when none is left below the
	// maximum, the one after the newest entry's and starts overwriting.
	void find_next_number();
	// The numbers of the folder's frame entries (any kind, no recursion), newest first; names whose
	// middle part is not a non-negative decimal number are skipped.
	CollectedNumbers collect_numbers() const;
	// The pattern for each extension with that middle part: "*" for every frame, a number for one.
	QStringList name_filters(const QString &middle) const;

private:
	bool isRefused() const;
	// The first free number of the probes from number_, all of them from one listing of the folder.
	void probe();
	// The lowest number not among numbers; when none is left below the maximum, the circle after the
	// newest entry's number.
	void chooseNumber(const Orvanta::Vector<int> &numbers);

	QString prefix_ = QStringLiteral("frame_");
	Orvanta::Vector<QString> extensions_;
	int maxNumber_ = DEFAULT_MAX_NUMBER;
	QString absoluteFolder_;
	QString folder_;
	int number_ = 0;
	bool overwrite_ = false;
};
