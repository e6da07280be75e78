#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>

#include <vector>

namespace Orvanta
{

class Camera;
class Material;
class Node;

// Where quads are seen from: the eye and the view's unit axes in world space.
struct FacingView
{
	Math::dvec3 eye;
	Math::dvec3 right;
	Math::dvec3 up;
	Math::dvec3 forward;
	// Every ray parallel to forward: the view direction, not the eye, tells where the view stands.
	bool orthographic = false;

	static FacingView of(const Camera &camera);
	// A modelview looks along its -Z axis with +Y up.
	static FacingView of(const Math::dmat4 &modelview, bool orthographic);
};

// The quads grass and billboards draw, which turn to face each view, and the cell of their material's
// albedo atlas that view shows. The atlas holds columns x rows views of the thing the quads stand
// for: column c was seen from azimuth pi - c * 2 pi / columns about the node's Z axis (column 0 from
// its +Y side, the azimuth growing counter-clockwise seen from above), row r from r * 90 / rows
// degrees above the node's XY plane. One cell per node, from the direction the view sees the node's
// origin from. Billboards are centred on their point and lie in the view's plane, scaled by the
// node's largest axis scale and by their material's "size" (the world width of its atlas' views);
// grass stands on its point along the node's Z axis and turns about it
// only, scaled by the node's transform. Shared by the renderers and the node bounds.
class FacingQuads
{
public:
	enum Kind
	{
		BILLBOARDS,
		GRASS,
	};
	struct Quad
	{
		// Relative to the node.
		Math::dvec3 position;
		double width = 0.0;
		double height = 0.0;
	};
	struct Cell
	{
		int column = 0;
		int row = 0;
	};

	FacingQuads(Kind kind, const Math::dmat4 &transform, std::vector<Quad> quads);
	// The quads of a grass or billboards node at its world transform; null for any other node.
	static Ptr<FacingQuads> of(const Node &node);

	bool empty() const { return quads_->empty(); }
	int size() const { return static_cast<int>(quads_->size()); }

	// The atlas' grid: the material's "phi" columns by "theta" rows, each 1 where missing, below 1 or
	// not a number; rounded, and at most MAX_CELLS.
	void setAtlas(const Material *material);
	void setAtlas(int columns, int rows);
	int getColumns() const { return columns_; }
	int getRows() const { return rows_; }
	static constexpr int MAX_CELLS = 1024;

	// The box around every quad whichever way it turns; invalid without quads.
	Math::WorldBoundBox getBounds() const;
	// The corners of those bounds around centre (the box's), with one surface of no triangles: what a
	// render item is measured by (bounds, distance, picking) while the quads themselves are made for
	// each view. Null without quads.
	Ptr<const Mesh> makeBoundsMesh(Math::dvec3 &centre) const;

	// The cell the view sees.
	Cell cell(const FacingView &view) const;
	// The cell of a direction from the node towards the eye, in the node's frame.
	static Cell cellOf(const Math::dvec3 &direction, int columns, int rows);

	// Calls draw(corners, uvs) for each quad: its corners in world space as the view sees them (bottom
	// left, bottom right, top right, top left) and their texture coordinates (u, v pairs; v grows
	// downwards), a hair inside the cell so no texel of a neighbour is read.
	template <class Draw>
	void forEachQuad(const FacingView &view, Draw draw) const
	{
		const Axes axes = axesFor(view);
		const Cell seen = cell(view);
		const double inset = 1e-3;
		const double u0 = (seen.column + inset) / columns_;
		const double u1 = (seen.column + 1 - inset) / columns_;
		const double v0 = (seen.row + inset) / rows_;
		const double v1 = (seen.row + 1 - inset) / rows_;
		const double uvs[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
		for (const Quad &quad : *quads_)
		{
			const Math::dvec3 base = transform_ * quad.position;
			const Math::dvec3 half = axes.across * (0.5 * quad.width);
			const Math::dvec3 bottom = axes.centred ? base - axes.up * (0.5 * quad.height) : base;
			const Math::dvec3 top = bottom + axes.up * quad.height;
			const Math::dvec3 corners[4] = {bottom - half, bottom + half, top + half, top - half};
			draw(corners, uvs);
		}
	}

private:
	// The world vectors one unit of width and height span for a view.
	struct Axes
	{
		Math::dvec3 across;
		Math::dvec3 up;
		bool centred = false;
	};
	Axes axesFor(const FacingView &view) const;

	Kind kind_;
	Math::dmat4 transform_;
	// Shared by the copies that differ in their atlas only.
	Ptr<const std::vector<Quad>> quads_;
	int columns_ = 1;
	int rows_ = 1;
};

} // namespace Orvanta
