#include "PostInitSteps.h"

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/core/Paths.h>

#include <QCoreApplication>
#include <QtDebug>

namespace OrvantaEditor
{

Orvanta::OGUID world_to_reopen(bool requested, const QString &stored_text, bool world_loaded,
	const std::function<int(const Orvanta::OGUID &)> &asset_type)
{
	if (!requested || stored_text.isEmpty() || world_loaded)
		return Orvanta::OGUID();
	const Orvanta::OGUID guid = core::toGUID(stored_text);
	if (guid.isEmpty() || !asset_type || asset_type(guid) != as::ASSET_TYPE_WORLD)
		return Orvanta::OGUID();
	return guid;
}

void check_terrain_cache_folder(EditorSection *editor)
{
	const QString folder = editor->getEditorTerrainCacheDir();
	if (core::ensureDirWritable(folder))
		return;
	const QString fallback = EditorSection::getDefaultCacheDirectory();
	qWarning().noquote() << QCoreApplication::translate("OrvantaEditor::Presenter",
		"Cache directory is not writable: \"%1\". Will use the default cache directory: \"%2\".")
								.arg(folder, fallback);
	if (core::ensureDirWritable(fallback))
		editor->setUserTerrainCacheDir(fallback);
	else
		qWarning().noquote()
			<< QCoreApplication::translate("OrvantaEditor::Presenter", "Cache directory is not writable: \"%1\".")
				   .arg(fallback);
}

} // namespace OrvantaEditor
