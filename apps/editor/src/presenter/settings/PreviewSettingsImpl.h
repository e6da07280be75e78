#pragma once

#include <zedaraveri/PreviewSettingsInterface.h>

#include <QByteArray>
#include <QtGlobal>

class PreviewSection;

namespace OrvantaEditor
{

// The asset preview's options, kept in the editor settings' preview section.
class PreviewSettingsImpl : public PreviewSettingsInterface
{
public:
	explicit PreviewSettingsImpl(PreviewSection *section);

	bool getAutoRotate(bool def) const override;
	void setAutoRotate(bool enabled) override;
	bool getShowGrid(bool def) const override;
	void setShowGrid(bool enabled) override;
	bool loadView(ViewRecord &record) const override;
	void saveView(const ViewRecord &record) override;

	// The stored form of a view: a tag, then the record's four fields.
	static constexpr qint32 view_tag = 0x30316461;
	static QByteArray encode_view(const ViewRecord &record);
	// False, with record unchanged, for an empty, foreign or cut-short array.
	static bool decode_view(const QByteArray &bytes, ViewRecord &record);

private:
	PreviewSection *section_;
};

} // namespace OrvantaEditor
