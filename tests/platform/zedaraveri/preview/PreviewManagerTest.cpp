#include "TestProject.h"

#include <zedaraveri/PreviewManager.h>
#include <zedaraveri/as/AssetManager.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace
{

// Settings in memory, counting the stores.
class MemorySettings : public PreviewSettingsInterface
{
public:
	bool getAutoRotate(bool def) const override { return autoRotate.value_or(def); }
	void setAutoRotate(bool enabled) override
	{
		autoRotate = enabled;
		++stores;
	}
	bool getShowGrid(bool def) const override { return showGrid.value_or(def); }
	void setShowGrid(bool enabled) override
	{
		showGrid = enabled;
		++stores;
	}
	bool loadView(ViewRecord &record) const override
	{
		if (!view)
			return false;
		record = *view;
		return true;
	}
	void saveView(const ViewRecord &record) override
	{
		view = record;
		++stores;
	}

	std::optional<bool> autoRotate;
	std::optional<bool> showGrid;
	std::optional<ViewRecord> view;
	int stores = 0;
};

PreviewSettingsInterface::ViewRecord someView()
{
	PreviewSettingsInterface::ViewRecord view;
	view.transform = Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(1.0, 2.0, 3.0));
	view.pivot = Orvanta::Math::dvec3(0.5, 0.25, 0.125);
	view.angles = Orvanta::Math::dvec3(-20.0, 135.0, 0.0);
	view.distance = 4.5f;
	return view;
}

bool sameView(const PreviewSettingsInterface::ViewRecord &a, const PreviewSettingsInterface::ViewRecord &b)
{
	return a.transform == b.transform && a.pivot == b.pivot && a.angles == b.angles && a.distance == b.distance;
}

TEST(PreviewManager, StartsFromTheStoredOptionsAndView)
{
	MemorySettings settings;
	settings.autoRotate = true;
	settings.showGrid = false;
	settings.view = someView();
	PreviewManager manager(nullptr, &settings);
	EXPECT_TRUE(manager.autoRotate());
	EXPECT_FALSE(manager.showGrid());
	EXPECT_TRUE(sameView(manager.view(), someView()));
	EXPECT_EQ(settings.stores, 0);
}

TEST(PreviewManager, WithoutStoredValuesTheDefaultsApply)
{
	MemorySettings empty;
	PreviewManager withSettings(nullptr, &empty);
	PreviewManager withoutSettings(nullptr, nullptr);
	for (const PreviewManager *manager : {&withSettings, &withoutSettings})
	{
		EXPECT_FALSE(manager->autoRotate());
		EXPECT_TRUE(manager->showGrid());
		EXPECT_TRUE(sameView(manager->view(), PreviewManager::defaultView()));
		// A usable camera: away from what it looks at.
		EXPECT_GT(manager->view().distance, 0.0f);
	}
}

TEST(PreviewManager, ChangesAreStoredOnceAndReachTheNextPreview)
{
	MemorySettings settings;
	{
		PreviewManager manager(nullptr, &settings);
		QSignalSpy options(&manager, &PreviewManager::optionsChanged);
		QSignalSpy view(&manager, &PreviewManager::viewChanged);
		manager.setAutoRotate(true);
		manager.setAutoRotate(true);
		manager.setShowGrid(false);
		manager.setView(someView());
		EXPECT_EQ(options.count(), 2);
		EXPECT_EQ(view.count(), 1);
		EXPECT_EQ(settings.stores, 3);
	}
	PreviewManager next(nullptr, &settings);
	EXPECT_TRUE(next.autoRotate());
	EXPECT_FALSE(next.showGrid());
	EXPECT_TRUE(sameView(next.view(), someView()));

	// Without settings the changes live in memory.
	PreviewManager memory(nullptr, nullptr);
	memory.setView(someView());
	EXPECT_TRUE(sameView(memory.view(), someView()));
}

TEST(PreviewManager, ShowsOnlyAssetsTheAssetManagerKnows)
{
	TestProject project;
	project.write("materials/a.mat", "{\"format\": 1, \"textures\": {}}");
	const auto assets = project.open();
	ASSERT_TRUE(assets);
	const Orvanta::OGUID material = assets->asset(project.path("materials/a.mat")).guid();
	PreviewManager manager(assets.get(), nullptr);
	QSignalSpy changed(&manager, &PreviewManager::assetChanged);

	manager.setAsset(material);
	EXPECT_EQ(manager.asset(), material);
	manager.setAsset(material);
	EXPECT_EQ(changed.count(), 1);
	manager.setAsset(Orvanta::OGUID::generate());
	EXPECT_TRUE(manager.asset().isEmpty());
	EXPECT_EQ(changed.count(), 2);
}

} // namespace
