#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test. It is kept on disk when the test failed, so the files can be
// looked at; its path is printed then.
class TempFolder
{
public:
	TempFolder();
	~TempFolder();

	QString path() const { return dir_.path(); }
	QString file(const QString &relative) const { return dir_.filePath(relative); }

	// Writes a file (creating its folders); returns its absolute path.
	QString write(const QString &relative, const QByteArray &content) const;
	QByteArray read(const QString &relative) const;
	bool exists(const QString &relative) const;

private:
	QTemporaryDir dir_;
};
