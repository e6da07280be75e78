#pragma once

#include "WorldFixture.h"

#include "content_profiler/surface/model/SurfaceItem.h"
#include "content_profiler/surface/ui/SurfaceProfiler.h"

#include <zedaraveri/settings/UserSettings.h>

#include <Orvanta/Decal.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <QStringList>

#include <memory>
#include <set>

// The world fixture's meadow loaded, user settings in memory, and helpers that put mesh objects,
// decals and references into the loaded world in code, drawn "this frame" (frame 0: no engine runs
// in a test) or not. The page is made on demand.
class SurfacePageTest : public WorldFixture
{
protected:
	// Mesh files of the data folder (what the objects draw is made in code; the files give the
	// meshes their GUIDs).
	static const char *const ROCK_MESH;
	static const char *const TREE_MESH;
	static const char *const BUSH_MESH;

	void addFiles() override;
	void SetUp() override;
	void TearDown() override;

	static OrvantaEditor::UserSettings *settings();
	void makePage();

	// A mesh of that many surfaces ("s0", "s1", ...), each of that many triangles.
	static Orvanta::Ptr<const Orvanta::Mesh> mesh(int surfaces, int triangles);
	// A static mesh object; every surface drawn viewportDraws times this frame, or never when 0.
	Orvanta::Ptr<Orvanta::ObjectMeshStatic> addStatic(const char *name, const char *meshPath,
		const Orvanta::Ptr<const Orvanta::Mesh> &mesh, int viewportDraws = 1, int parent = -1);
	Orvanta::Ptr<Orvanta::DecalMesh> addDecal(const char *name, int parent = -1);
	Orvanta::Ptr<Orvanta::NodeReference> addReference(const char *name, int parent = -1);
	void add(const Orvanta::Ptr<Orvanta::Node> &node, int parent);

	int rowCount() const;
	// The keys of the table's rows, in view order.
	Orvanta::Vector<prof::SurfaceKey> rowKeys() const;
	std::set<prof::SurfaceKey> selectedRowKeys() const;
	// Selects these rows as the user would (one selection change).
	void selectRows(const Orvanta::Vector<prof::SurfaceKey> &keys);
	// The keys of the records behind the selected rectangles.
	std::set<prof::SurfaceKey> selectedRectKeys() const;
	// The editor's selection as "id" for a whole node and "id:s,s" for surfaces, in selection order.
	QStringList editorSelection() const;
	// Chooses the treemap figure by column index.
	void sortTreemapBy(int column);
	void collapse(bool on);

	std::unique_ptr<prof::SurfaceProfiler> page;
	int renders = 0;
};
