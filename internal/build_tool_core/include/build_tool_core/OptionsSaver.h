#pragma once

#include <QObject>
#include <QString>

namespace build
{

class UserOptions;

// Keeps the options file in step with the options: the dirty event schedules one save on the next
// turn of the event loop, so a burst of setter calls writes the file once. The options must outlive
// the saver.
class OptionsSaver : public QObject
{
	Q_OBJECT

public:
	OptionsSaver(UserOptions &options, const QString &options_file, QObject *parent = nullptr);
	~OptionsSaver() override;

	OptionsSaver(const OptionsSaver &) = delete;
	OptionsSaver &operator=(const OptionsSaver &) = delete;

	// Saves a pending change now (before the options go away, for example).
	void flush();

signals:
	// After each save, with whether the file was written.
	void saved(bool written);

private:
	void save();

	UserOptions &options_;
	QString options_file_;
	int connection_ = 0;
	bool pending_ = false;
};

} // namespace build
