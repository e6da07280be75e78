#include "CreateAssetMenus.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/MenuBase.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/terrain/LandscapeMap.h>

#include <Orvanta/Log.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace OrvantaEditor
{

namespace
{

const char translation_context[] = "OrvantaEditor::Presenter";
// Set on a menu whose rename hook is connected, so a menu filled again is not connected twice.
const char rename_hook_property[] = "orvantaCreateRenameHook";

QString translated(const char *text)
{
	return QCoreApplication::translate(translation_context, text);
}

// Adds an item that runs action on target with the context's folder as it is when the item is chosen.
template <class Target>
void add_entry(MenuBase *menu, const char *title, AssetCreateMenuContext *context, Target *target,
	std::function<void(Target *, const QString &)> action)
{
	MenuBase::Item *item = menu->addItem(translated(title));
	menu->setCallback(item, [title, context, target, action](MenuBase *, MenuBase::Item *) {
		if (!target)
		{
			Orvanta::Log::warning("Create \"%s\": the editor part that creates it is not running.\n", title);
			return;
		}
		action(target, context->folder());
	});
}

// One entry per title, each creating with its place in the list as the kind.
template <size_t N>
void add_kinds(MenuBase *menu, const char *const (&titles)[N], AssetCreateMenuContext *context,
	mat::Presenter *materials, Orvanta::OGUID (mat::Presenter::*create)(const QString &, int))
{
	for (int kind = 0; kind < int(N); ++kind)
		add_entry<mat::Presenter>(menu, titles[kind], context, materials,
			[create, kind](mat::Presenter *m, const QString &folder) { (m->*create)(folder, kind); });
}

// Entries that put a new file straight into the browser's folder; the other entries open an editor
// or make files the user does not name first.
const char *const renamed_entries[] = {
	QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "OSC"),
	QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Create World"),
	QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Create Landscape Layer Map"),
	QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Material Graph"),
	QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Material Subgraph"),
};

// "&&" stands for a literal '&'; any other '&' marks the next letter as the shortcut.
QString without_mnemonics(const QString &text)
{
	QString result;
	result.reserve(text.size());
	for (int i = 0; i < text.size(); ++i)
	{
		if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
			++i;
		else if (text.at(i) == QLatin1Char('&'))
			continue;
		result.append(text.at(i));
	}
	return result;
}

bool renames_after_creation(const QString &action_text)
{
	const QString text = without_mnemonics(action_text);
	for (const char *entry : renamed_entries)
		if (text == translated(entry))
			return true;
	return false;
}

as::Browser *enclosing_browser(const QObject *object)
{
	for (QObject *parent = object ? object->parent() : nullptr; parent; parent = parent->parent())
		if (auto *browser = qobject_cast<as::Browser *>(parent))
			return browser;
	return nullptr;
}

void rename_single_selection(as::Browser *browser, QAbstractItemView *view)
{
	const QModelIndexList selected = browser->selectedSourceIndexes();
	if (selected.size() == 1 && view)
		browser->edit(selected.first(), view);
}

} // namespace

void fill_create_material_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t)
{
	if (!menu || !context)
		return;
	MenuBase *create = menu->addSubMenu(translated(QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Create Material")));
	add_entry<MaterialGraph::MatGraphManager>(create, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Material Graph"),
		context, t.graphs, [](MaterialGraph::MatGraphManager *g, const QString &folder) { g->createGraph(folder); });
	add_entry<MaterialGraph::MatGraphManager>(create,
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Material Subgraph"), context, t.graphs,
		[](MaterialGraph::MatGraphManager *g, const QString &folder) { g->createSubgraph(folder); });
	add_entry<mat::Presenter>(create, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Inherit From Base Material"),
		context, t.materials, [](mat::Presenter *m, const QString &folder) { m->createMaterial(folder); });
}

void fill_create_code_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t)
{
	if (!menu || !context)
		return;
	MenuBase *code = menu->addSubMenu(translated(QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Create Code")));
	// Without a .NET SDK a component could be written but never built: the entry is left out.
	if (t.csharp && t.csharp->initialized())
		add_entry<cs::Manager>(code, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "C# Component"), context, t.csharp,
			[](cs::Manager *c, const QString &folder) { c->createComponent(folder); });

	MenuBase *base = code->addSubMenu(translated(QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Base Material")));
	add_entry<mat::Presenter>(base, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Decal"), context, t.materials,
		[](mat::Presenter *m, const QString &folder) { m->createBaseMaterial(folder, mat::BASE_MATERIAL_DECAL); });
	static_assert(mat::BASE_MATERIAL_MESH_OPAQUE == 0 && mat::BASE_MATERIAL_MESH_UNLIT_TESSELLATED == 5,
		"the mesh kinds are listed in the order of mat::BaseMaterialType");
	const char *const mesh_kinds[] = {
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Opaque"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Opaque Tessellated"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Transparent"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Transparent Tessellated"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Unlit"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Unlit Tessellated"),
	};
	add_kinds(base->addSubMenu(translated(QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Mesh"))), mesh_kinds, context,
		t.materials, &mat::Presenter::createBaseMaterial);
	add_entry<mat::Presenter>(base, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Custom Post"), context, t.materials,
		[](mat::Presenter *m, const QString &folder) { m->createPostMaterial(folder); });

	static_assert(mat::SHADER_COMPUTE == 0 && mat::SHADER_VERTEX == 3,
		"the stages are listed in the order of mat::ShaderType");
	const char *const stages[] = {
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Compute"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Fragment"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Geometry"),
		QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Vertex"),
	};
	add_kinds(code->addSubMenu(translated(QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Shader"))), stages, context,
		t.materials, &mat::Presenter::createShader);

	add_entry<prop::Presenter>(code, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Property"), context, t.properties,
		[](prop::Presenter *p, const QString &folder) { p->createProperty(folder); });
	add_entry<WorldControls>(code, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "OSC"), context, t.worlds,
		[](WorldControls *w, const QString &folder) { w->createOSC(folder); });
}

void fill_create_landscape_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t)
{
	if (!menu || !context)
		return;
	add_entry<as::AssetManager>(menu, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Create Landscape Layer Map"),
		context, t.assets, [](as::AssetManager *assets, const QString &folder) {
			// The writer logs why when it gives no path; there is nothing to import then.
			const QString path = terrain::createEmptyLandscapeMap(folder, QStringLiteral("LandscapeLayerMap.lmap"));
			if (!path.isEmpty())
				assets->importSync(path, as::Collection());
		});
}

void fill_create_world_menu(MenuBase *menu, AssetCreateMenuContext *context, const CreateAssetTargets &t)
{
	if (!menu || !context)
		return;
	add_entry<WorldControls>(menu, QT_TRANSLATE_NOOP("OrvantaEditor::Presenter", "Create World"), context, t.worlds,
		[](WorldControls *w, const QString &folder) { w->createWorld(folder); });
}

void connect_create_rename_hook(QMenu *menu, QAbstractItemView *view)
{
	if (!menu)
		return;
	as::Browser *browser = enclosing_browser(menu);
	if (!browser)
	{
		Orvanta::Log::warning(
			"The \"Create\" menu is not inside an asset browser: new assets are not renamed in place.\n");
		return;
	}
	if (menu->property(rename_hook_property).toBool())
		return;
	menu->setProperty(rename_hook_property, true);
	QPointer<QAbstractItemView> target(view);
	QObject::connect(menu, &QMenu::triggered, browser, [browser, target](QAction *action) {
		if (!action || !renames_after_creation(action->text()))
			return;
		// The entry's handler may run only after this slot; the file it makes is listed by a rebuild
		// the browser posts then, and Qt leaves the order of zero-delay timers and posted events open.
		QTimer::singleShot(0, browser, [browser, target] {
			if (!browser->isRebuildPending())
				return rename_single_selection(browser, target);
			auto once = std::make_shared<QMetaObject::Connection>();
			*once = QObject::connect(browser, &as::Browser::refreshed, browser, [browser, target, once] {
				QObject::disconnect(*once);
				rename_single_selection(browser, target);
			});
		});
	});
}

} // namespace OrvantaEditor
