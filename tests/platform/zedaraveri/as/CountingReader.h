#pragma once

#include <zedaraveri/as/FileReader.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

// Records every file the asset side reads (from its worker thread) and can make chosen files
// unreadable, as a file without read permission would be.
class CountingReader : public as::FileReader
{
public:
	bool read(const QString &path, QByteArray *bytes, QString *error) const override
	{
		{
			QMutexLocker lock(&mutex_);
			reads_.append(path);
			if (unreadable_.contains(path))
			{
				bytes->clear();
				*error = QStringLiteral("Permission denied");
				return false;
			}
		}
		return as::FileReader::read(path, bytes, error);
	}

	QStringList reads() const
	{
		QMutexLocker lock(&mutex_);
		return reads_;
	}
	void makeUnreadable(const QString &path)
	{
		QMutexLocker lock(&mutex_);
		unreadable_.insert(path);
	}

private:
	mutable QMutex mutex_;
	mutable QStringList reads_;
	QSet<QString> unreadable_;
};
