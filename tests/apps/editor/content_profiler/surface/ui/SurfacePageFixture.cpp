#include "SurfacePageFixture.h"

#include "content_profiler/surface/model/Item.h"
#include "content_profiler/surface/ui/Treemap.h"

#include <zedaraveri/CheckBox.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/settings/SettingManager.h>

#include <Orvanta/World.h>

#include <QItemSelectionModel>

using Orvanta::Ptr;

const char *const SurfacePageTest::ROCK_MESH = "meshes/rock.mesh";
const char *const SurfacePageTest::TREE_MESH = "meshes/tree.mesh";
const char *const SurfacePageTest::BUSH_MESH = "meshes/bush.mesh";

void SurfacePageTest::addFiles()
{
	const QByteArray triangle = R"({"name": "m", "vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
 "surfaces": [{"name": "s0", "first": 0, "count": 3}]})";
	for (const char *path : {ROCK_MESH, TREE_MESH, BUSH_MESH})
		write(QString::fromLatin1(path), triangle);
}

void SurfacePageTest::SetUp()
{
	WorldFixture::SetUp();
	settings()->setFile(std::make_shared<ConfigFile>(QString()));
	ASSERT_TRUE(controls->loadWorld(guidOf("levels/meadow.world"))) << controls->lastError().toStdString();
}

void SurfacePageTest::TearDown()
{
	page.reset();
	settings()->setFile(nullptr);
	WorldFixture::TearDown();
}

OrvantaEditor::UserSettings *SurfacePageTest::settings()
{
	return OrvantaEditor::SettingManager::userSettings();
}

void SurfacePageTest::makePage()
{
	page = std::make_unique<prof::SurfaceProfiler>(assets.get(), nullptr);
	page->set_viewport_render([this] { ++renders; });
	page->resize(1200, 600);
}

Ptr<const Orvanta::Mesh> SurfacePageTest::mesh(int surfaces, int triangles)
{
	Orvanta::Vector<float> positions;
	Orvanta::Vector<int> indices;
	Orvanta::Vector<Orvanta::Mesh::Surface> parts;
	for (int s = 0; s < surfaces; ++s)
	{
		Orvanta::Mesh::Surface part;
		part.name = Orvanta::String(("s" + std::to_string(s)).c_str());
		part.first = indices.size();
		part.count = triangles * 3;
		for (int t = 0; t < triangles; ++t)
		{
			const int base = positions.size() / 3;
			for (const float v : {0.f, 0.f, float(t), 1.f, 0.f, float(t), 0.f, 1.f, float(s)})
				positions.append(v);
			for (int k = 0; k < 3; ++k)
				indices.append(base + k);
		}
		parts.append(part);
	}
	auto made = std::make_shared<Orvanta::Mesh>();
	Orvanta::String error;
	EXPECT_TRUE(made->create(positions, indices, parts, &error)) << error.get();
	return made;
}

void SurfacePageTest::add(const Ptr<Orvanta::Node> &node, int parent)
{
	Orvanta::NodePlace place;
	place.parent = parent;
	Orvanta::String error;
	ASSERT_TRUE(Orvanta::World::addNode(node, Orvanta::World::getNewNodeID(), place, &error)) << error.get();
}

Ptr<Orvanta::ObjectMeshStatic> SurfacePageTest::addStatic(const char *name, const char *meshPath,
	const Ptr<const Orvanta::Mesh> &mesh, int viewportDraws, int parent)
{
	auto object = std::make_shared<Orvanta::ObjectMeshStatic>();
	object->setName(name);
	object->setMeshPath(meshPath);
	object->setMesh(mesh);
	for (int s = 0; s < mesh->getNumSurfaces(); ++s)
	{
		Orvanta::SurfaceStats stats;
		if (viewportDraws > 0)
		{
			stats.frame = 0;
			stats.draw_calls = 1;
			stats.draw_count_viewport = viewportDraws;
		}
		object->setSurfaceStats(s, stats);
	}
	add(object, parent);
	return object;
}

Ptr<Orvanta::DecalMesh> SurfacePageTest::addDecal(const char *name, int parent)
{
	auto decal = std::make_shared<Orvanta::DecalMesh>();
	decal->setName(name);
	decal->setMeshPath(ROCK_MESH);
	decal->setMesh(mesh(1, 2));
	Orvanta::DecalMesh::Stats stats;
	stats.frame = 0;
	stats.draw_calls = 1;
	stats.draw_count_viewport = 1;
	decal->setStats(stats);
	add(decal, parent);
	return decal;
}

Ptr<Orvanta::NodeReference> SurfacePageTest::addReference(const char *name, int parent)
{
	auto reference = std::make_shared<Orvanta::NodeReference>();
	reference->setName(name);
	add(reference, parent);
	return reference;
}

int SurfacePageTest::rowCount() const
{
	return page->tree()->model()->rowCount();
}

Orvanta::Vector<prof::SurfaceKey> SurfacePageTest::rowKeys() const
{
	Orvanta::Vector<prof::SurfaceKey> keys;
	const QAbstractItemModel *model = page->tree()->model();
	for (int row = 0; row < model->rowCount(); ++row)
	{
		const QModelIndex index = model->index(row, 0);
		keys.append({index.data(prof::Item::NODE_ID_ROLE).toInt(), index.data(prof::Item::SURFACE_ROLE).toInt()});
	}
	return keys;
}

std::set<prof::SurfaceKey> SurfacePageTest::selectedRowKeys() const
{
	std::set<prof::SurfaceKey> keys;
	for (const QModelIndex &index : page->tree()->selectionModel()->selectedRows(0))
		keys.insert({index.data(prof::Item::NODE_ID_ROLE).toInt(), index.data(prof::Item::SURFACE_ROLE).toInt()});
	return keys;
}

void SurfacePageTest::selectRows(const Orvanta::Vector<prof::SurfaceKey> &keys)
{
	const QAbstractItemModel *model = page->tree()->model();
	QItemSelection rows;
	for (int row = 0; row < model->rowCount(); ++row)
	{
		const QModelIndex index = model->index(row, 0);
		const prof::SurfaceKey key{index.data(prof::Item::NODE_ID_ROLE).toInt(), index.data(prof::Item::SURFACE_ROLE).toInt()};
		if (keys.contains(key))
			rows.select(index, index);
	}
	page->tree()->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::set<prof::SurfaceKey> SurfacePageTest::selectedRectKeys() const
{
	std::set<prof::SurfaceKey> keys;
	for (const prof::SurfaceKey &key : page->treemap()->data().selection().selected_keys())
		keys.insert(key);
	return keys;
}

QStringList SurfacePageTest::editorSelection() const
{
	QStringList entries;
	const OrvantaEditor::SelectorNodes *nodes = OrvantaEditor::Selection::getSelectorNodes();
	if (!nodes)
		return entries;
	for (const Ptr<Orvanta::Node> &node : nodes->getNodes())
	{
		QString entry = QString::number(node->getID());
		if (const OrvantaEditor::IndexList *list = nodes->getIndexList(node))
		{
			QStringList surfaces;
			for (const int s : list->getSubObjectIndexes(OrvantaEditor::IndexList::SUB_OBJECT_SURFACE))
				surfaces << QString::number(s);
			entry += ":" + surfaces.join(',');
		}
		entries << entry;
	}
	return entries;
}

void SurfacePageTest::sortTreemapBy(int column)
{
	ComboBox *combo = page->treemap()->sort_combo();
	const int index = combo->findData(column);
	ASSERT_GE(index, 0) << "column " << column << " is not offered";
	combo->setCurrentIndex(index);
}

void SurfacePageTest::collapse(bool on)
{
	if (page->treemap()->collapse_box()->isChecked() != on)
		page->treemap()->collapse_box()->click();
}
