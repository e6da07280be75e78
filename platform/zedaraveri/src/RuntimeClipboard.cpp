#include <zedaraveri/RuntimeClipboard.h>

#include <Orvanta/Trace.h>

RuntimeClipboard::RuntimeClipboard(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created RuntimeClipboard");
}

RuntimeClipboard::~RuntimeClipboard()
{
	Orvanta::Trace::record("destroyed RuntimeClipboard");
}

void RuntimeClipboard::set(const QString &format, const QByteArray &data)
{
	data_.clear();
	data_.insert(format, data);
	emit changed();
}

void RuntimeClipboard::add(const QString &format, const QByteArray &data)
{
	data_.insert(format, data);
	emit changed();
}

void RuntimeClipboard::clear()
{
	if (data_.isEmpty())
		return;
	data_.clear();
	emit changed();
}
