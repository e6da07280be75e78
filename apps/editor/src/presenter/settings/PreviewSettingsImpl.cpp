#include "PreviewSettingsImpl.h"

#include <zedaraveri/math/MathStream.h>
#include <zedaraveri/settings/ConfigEntry.h>
#include <zedaraveri/settings/PreviewSection.h>

#include <QDataStream>
#include <QIODevice>

namespace OrvantaEditor
{

PreviewSettingsImpl::PreviewSettingsImpl(PreviewSection *section)
	: section_(section)
{
}

bool PreviewSettingsImpl::getAutoRotate(bool def) const
{
	return section_->autoRotate().getBool(def);
}

void PreviewSettingsImpl::setAutoRotate(bool enabled)
{
	ConfigEntry(section_->autoRotate()).set(enabled);
}

bool PreviewSettingsImpl::getShowGrid(bool def) const
{
	return section_->showGrid().getBool(def);
}

void PreviewSettingsImpl::setShowGrid(bool enabled)
{
	ConfigEntry(section_->showGrid()).set(enabled);
}

bool PreviewSettingsImpl::loadView(ViewRecord &record) const
{
	return decode_view(section_->view().getBytes(QByteArray()), record);
}

void PreviewSettingsImpl::saveView(const ViewRecord &record)
{
	ConfigEntry(section_->view()).set(encode_view(record));
}

QByteArray PreviewSettingsImpl::encode_view(const ViewRecord &record)
{
	QByteArray bytes;
	QDataStream stream(&bytes, QIODevice::WriteOnly);
	stream << view_tag << record.transform << record.pivot << record.angles << record.distance;
	return bytes;
}

bool PreviewSettingsImpl::decode_view(const QByteArray &bytes, ViewRecord &record)
{
	if (bytes.isEmpty())
		return false;
	QDataStream stream(bytes);
	qint32 tag = 0;
	stream >> tag;
	if (stream.status() != QDataStream::Ok || tag != view_tag)
		return false;
	// Read into a copy: a record cut short, even in the middle of an item, must leave the
	// caller's record as it was.
	ViewRecord read;
	stream >> read.transform >> read.pivot >> read.angles >> read.distance;
	if (stream.status() != QDataStream::Ok)
		return false;
	record = read;
	return true;
}

} // namespace OrvantaEditor
