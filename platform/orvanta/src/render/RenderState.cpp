#include <Orvanta/RenderState.h>

#include <vector>

namespace Orvanta
{

namespace
{

struct ViewportRect
{
	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;
};

struct State
{
	ViewportRect current;
	std::vector<ViewportRect> saved;
};

State &state()
{
	static State s;
	return s;
}

} // namespace

void RenderState::saveState()
{
	State &s = state();
	s.saved.push_back(s.current);
}

void RenderState::clearStates(bool textures)
{
	// No texture bindings live in the state: passes name their textures themselves.
	(void)textures;
	state().current = ViewportRect();
}

void RenderState::restoreState()
{
	State &s = state();
	// An unmatched restore keeps the current state rather than inventing one.
	if (s.saved.empty())
		return;
	s.current = s.saved.back();
	s.saved.pop_back();
}

void RenderState::setViewport(int x, int y, int width, int height)
{
	State &s = state();
	s.current.x = x;
	s.current.y = y;
	s.current.width = width < 0 ? 0 : width;
	s.current.height = height < 0 ? 0 : height;
}

int RenderState::getViewportX()
{
	return state().current.x;
}

int RenderState::getViewportY()
{
	return state().current.y;
}

int RenderState::getViewportWidth()
{
	return state().current.width;
}

int RenderState::getViewportHeight()
{
	return state().current.height;
}

int RenderState::getNumSavedStates()
{
	return static_cast<int>(state().saved.size());
}

} // namespace Orvanta
