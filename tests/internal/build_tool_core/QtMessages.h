#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

#include <utility>
#include <vector>

// Records the Qt messages logged while it exists (one recorder at a time), with their type.
class QtMessages
{
public:
	QtMessages()
	{
		current() = this;
		previous_ = qInstallMessageHandler(&QtMessages::handle);
	}
	~QtMessages()
	{
		qInstallMessageHandler(previous_);
		current() = nullptr;
	}
	QtMessages(const QtMessages &) = delete;
	QtMessages &operator=(const QtMessages &) = delete;

	QStringList of(QtMsgType type) const
	{
		QMutexLocker lock(&mutex_);
		QStringList texts;
		for (const auto &message : messages_)
			if (message.first == type)
				texts.append(message.second);
		return texts;
	}
	QStringList warnings() const { return of(QtWarningMsg); }
	QStringList debug() const { return of(QtDebugMsg); }
	int count() const
	{
		QMutexLocker lock(&mutex_);
		return int(messages_.size());
	}
	void clear()
	{
		QMutexLocker lock(&mutex_);
		messages_.clear();
	}

private:
	static QtMessages *&current()
	{
		static QtMessages *recorder = nullptr;
		return recorder;
	}
	static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
	{
		if (QtMessages *recorder = current())
		{
			QMutexLocker lock(&recorder->mutex_);
			recorder->messages_.emplace_back(type, text);
		}
	}

	mutable QMutex mutex_;
	std::vector<std::pair<QtMsgType, QString>> messages_;
	QtMessageHandler previous_ = nullptr;
};
