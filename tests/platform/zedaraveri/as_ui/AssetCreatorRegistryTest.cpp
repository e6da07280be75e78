#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>
#include <zedaraveri/as_ui/MenuBase.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QStringList>

using OrvantaEditor::AssetCreateMenuContext;
using OrvantaEditor::AssetCreatorRegistry;
using OrvantaEditor::MenuBase;

namespace
{

// Removes what a test registered even when it fails half-way, so tests do not see each other's extenders.
struct Registrations
{
	~Registrations()
	{
		for (auto handle : handles)
			AssetCreatorRegistry::removeAssetCreateMenuExtender(handle);
	}
	QVector<AssetCreatorRegistry::Handle> handles;
};

QAction *findAction(QMenu *menu, const QStringList &path)
{
	for (QAction *action : menu->actions())
	{
		if (action->text() != path.first())
			continue;
		if (path.size() == 1)
			return action;
		return action->menu() ? findAction(action->menu(), path.mid(1)) : nullptr;
	}
	return nullptr;
}

} // namespace

TEST(AssetCreatorRegistry, ExtendersFillInRegistrationOrderAndEachHandleRemovesOnce)
{
	Registrations reg;
	QStringList calls;
	for (const char *name : {"materials", "code", "landscape", "world"})
	{
		const QString title = QString::fromLatin1(name);
		reg.handles.append(AssetCreatorRegistry::addAssetCreateMenuExtender(
			[&calls, title](MenuBase *menu, AssetCreateMenuContext *context) {
				calls.append(title + QLatin1Char('@') + context->folder());
				menu->addItem(title);
			}));
	}
	for (auto handle : reg.handles)
		EXPECT_FALSE(handle.isNull());
	EXPECT_NE(reg.handles[0], reg.handles[1]);
	ASSERT_EQ(AssetCreatorRegistry::extenderCount(), 4);

	MenuBase menu;
	AssetCreateMenuContext context(QStringLiteral("/data/materials"));
	AssetCreatorRegistry::fillMenu(&menu, &context);
	EXPECT_EQ(calls, QStringList({"materials@/data/materials", "code@/data/materials", "landscape@/data/materials",
						 "world@/data/materials"}));
	EXPECT_EQ(menu.itemPaths(), QStringList({"materials", "code", "landscape", "world"}));

	for (auto handle : reg.handles)
		EXPECT_TRUE(AssetCreatorRegistry::removeAssetCreateMenuExtender(handle));
	for (auto handle : reg.handles)
		EXPECT_FALSE(AssetCreatorRegistry::removeAssetCreateMenuExtender(handle)) << "a handle works once";
	EXPECT_FALSE(AssetCreatorRegistry::removeAssetCreateMenuExtender(AssetCreatorRegistry::Handle()));
	EXPECT_EQ(AssetCreatorRegistry::extenderCount(), 0);
	reg.handles.clear();
}

TEST(AssetCreatorRegistry, EmptyExtenderIsRefused)
{
	EXPECT_TRUE(AssetCreatorRegistry::addAssetCreateMenuExtender(AssetCreatorRegistry::Extender()).isNull());
	EXPECT_EQ(AssetCreatorRegistry::extenderCount(), 0);
}

TEST(AssetCreatorRegistry, ExtenderRemovingItselfWhileFillingDoesNotBreakTheFill)
{
	Registrations reg;
	int second = 0;
	AssetCreatorRegistry::Handle self;
	self = AssetCreatorRegistry::addAssetCreateMenuExtender(
		[&self](MenuBase *, AssetCreateMenuContext *) { AssetCreatorRegistry::removeAssetCreateMenuExtender(self); });
	reg.handles.append(AssetCreatorRegistry::addAssetCreateMenuExtender(
		[&second](MenuBase *, AssetCreateMenuContext *) { ++second; }));
	MenuBase menu;
	AssetCreateMenuContext context(QStringLiteral("/data"));
	AssetCreatorRegistry::fillMenu(&menu, &context);
	EXPECT_EQ(second, 1);
	EXPECT_EQ(AssetCreatorRegistry::extenderCount(), 1);
}

TEST(MenuBase, PathsFindItemsInNestedSubMenusAndCallbacksGetTheirItem)
{
	MenuBase root;
	MenuBase *code = root.addSubMenu("Create Code");
	MenuBase *base = code->addSubMenu("Base Material");
	MenuBase *mesh = base->addSubMenu("Mesh");
	QStringList chosen;
	for (const char *title : {"Opaque", "Unlit Tessellated"})
	{
		MenuBase::Item *item = mesh->addItem(title);
		mesh->setCallback(item, [&chosen](MenuBase *menu, MenuBase::Item *it) {
			chosen.append(menu->title() + QLatin1Char('>') + it->title());
		});
	}
	MenuBase::Item *plain = code->addItem(u8"Ünïcode");

	EXPECT_EQ(root.itemPaths(), QStringList({"Create Code/Base Material/Mesh/Opaque",
									"Create Code/Base Material/Mesh/Unlit Tessellated", u8"Create Code/Ünïcode"}));
	EXPECT_EQ(root.findItem(QStringLiteral(u"Create Code/Ünïcode")), plain);
	EXPECT_EQ(root.findMenu(QStringLiteral("Create Code/Base Material")), base);
	EXPECT_EQ(root.findItem(QStringLiteral("Create Code/Mesh/Opaque")), nullptr);
	EXPECT_EQ(root.findItem(QStringLiteral("Nothing")), nullptr);

	EXPECT_TRUE(root.findItem(QStringLiteral("Create Code/Base Material/Mesh/Unlit Tessellated"))->trigger());
	EXPECT_EQ(chosen, QStringList({"Mesh>Unlit Tessellated"}));
	EXPECT_FALSE(plain->trigger()) << "an item without a callback reports it";
}

TEST(MenuBase, PopulatedQMenuRunsCallbacksAfterTheModelHandleIsGoneAndSkipsEmptySubMenus)
{
	QMenu menu;
	int runs = 0;
	{
		auto model = std::make_shared<MenuBase>();
		MenuBase *sub = model->addSubMenu("Create Material");
		sub->setCallback(sub->addItem("Material Graph"), [&runs](MenuBase *, MenuBase::Item *) { ++runs; });
		model->addSubMenu("Empty");
		MenuBase::populate(model, &menu);
	}
	EXPECT_EQ(findAction(&menu, {"Empty"}), nullptr);
	QAction *action = findAction(&menu, {"Create Material", "Material Graph"});
	ASSERT_NE(action, nullptr);
	action->trigger();
	action->trigger();
	EXPECT_EQ(runs, 2);
}
