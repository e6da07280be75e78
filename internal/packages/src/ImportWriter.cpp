#include "ImportWriter.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

namespace pkg
{

ImportWriter::ImportWriter(int max_files, qint64 max_bytes)
	: batch_(std::make_unique<as::SafeFileBatch>())
	, max_files_(max_files)
	, max_bytes_(max_bytes)
{
}

ImportWriter::~ImportWriter()
{
	finish_naming();
}

bool ImportWriter::is_pending_on_way(const QString &path) const
{
	if (pending_.isEmpty() && naming_.pending.isEmpty())
		return false;
	for (int end = path.size(); end > 0; end = path.lastIndexOf(QLatin1Char('/'), end - 1))
	{
		const QString on_way = path.left(end);
		if (pending_.contains(on_way) || naming_.pending.contains(on_way))
			return true;
	}
	return false;
}

void ImportWriter::begin_group()
{
	group_start_ = batch_->pending();
	group_paths_.clear();
}

bool ImportWriter::write(const QString &path, const Orvanta::Vector<unsigned char> &bytes, QString *error)
{
	// A name a pending file takes is as good as taken.
	if (pending_.contains(path) || naming_.pending.contains(path))
	{
		if (error)
			*error = QStringLiteral("File %1 exists already; it is left as it is.").arg(path);
		return false;
	}
	const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes.get()), bytes.size());
	if (!batch_->createNew(path, content, error))
		return false;
	group_paths_.append(path);
	pending_.insert(path);
	return true;
}

void ImportWriter::drop_group()
{
	batch_->discardAfter(group_start_);
	for (const QString &path : group_paths_)
		pending_.remove(path);
	group_paths_.clear();
}

void ImportWriter::end_group(Done done)
{
	groups_.append({group_paths_, std::move(done)});
	group_paths_.clear();
	group_start_ = batch_->pending();
}

void ImportWriter::commit_if_full()
{
	if (batch_->pending() < max_files_ && batch_->pendingBytes() < max_bytes_)
		return;
	Q_ASSERT(group_paths_.isEmpty());
	finish_naming();
	naming_.groups = std::move(groups_);
	groups_.clear();
	naming_.pending = std::move(pending_);
	pending_.clear();
	naming_.batch = std::move(batch_);
	batch_ = std::make_unique<as::SafeFileBatch>();
	group_start_ = 0;
	as::SafeFileBatch *batch = naming_.batch.get();
	naming_.failures = std::async(std::launch::async, [batch] { return batch->commit(); });
}

void ImportWriter::finish_naming()
{
	if (!naming_.batch)
		return;
	const QVector<as::SafeFileBatch::Failure> failures = naming_.failures.get();
	const QVector<Group> groups = std::move(naming_.groups);
	naming_ = Naming();
	tell(groups, failures);
}

void ImportWriter::commit()
{
	Q_ASSERT(group_paths_.isEmpty());
	finish_naming();
	const QVector<Group> groups = std::move(groups_);
	groups_.clear();
	pending_.clear();
	group_start_ = 0;
	tell(groups, batch_->commit());
}

void ImportWriter::tell(const QVector<Group> &groups, const QVector<as::SafeFileBatch::Failure> &failures)
{
	QHash<QString, QString> failed;
	for (const as::SafeFileBatch::Failure &failure : failures)
		failed.insert(failure.path, failure.error);
	for (const Group &group : groups)
	{
		QStringList failures;
		for (const QString &path : group.paths)
		{
			const auto failure = failed.constFind(path);
			if (failure != failed.constEnd())
				failures.append(failure.value());
		}
		// A group is whole or gone: the files of it that did take their names are this run's own.
		if (!failures.isEmpty())
		{
			for (const QString &path : group.paths)
				if (!failed.contains(path))
					QFile::remove(path);
		}
		if (group.done)
			group.done(failures);
	}
}

} // namespace pkg
