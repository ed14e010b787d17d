#pragma once
/// LayoutGroup: arranges its object's children: a row (left to right), a column (top to bottom)
/// or a grid of fixed cells (rows filled left to right), with `spacing` between them and `padding`
/// ("left bottom right top") inside the edges. Children keep their own sizes unless `expand`
/// stretches them across the group or `share` deals the group's length out to them equally (a row
/// of buttons that widens with the window); `fit` grows the group to hold them all along its
/// direction (the content of a scroll view). A shared row with `minShare` breaks into as few lines
/// as keep every child at least that wide, the children filling their line's height (ten deploy
/// buttons in two rows of five on a narrow screen). Hidden children take no room.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column, Grid };

    static void Describe(Type<LayoutGroup>& type);

    Direction direction = Direction::Row;
    float spacing = 0;
    Vec2 spacing2{0, 0}; // grid: between columns and rows (when set)
    Insets padding;
    Alignment childAlign; // where the children sit as a block
    bool expand = false;  // stretch children across the group (row: height, column: width)
    bool share = false;   // children split the length along the direction equally
    bool fit = false;     // grow along the direction to hold the children
    float minShare = 0;   // shared row: the least width of a child before the row breaks
    Vec2 cell{100, 100};  // grid
    int columns = 0;      // grid: 0 = as many as fit

    /// Sets the children's anchors, pivots and places; called by the layout pass.
    void Arrange();
    /// A grid's columns: its own count, or as many cells as its width holds when that is 0.
    int ColumnCount() const;

private:
    void ArrangeLine(bool horizontal);
    void ArrangeGrid();
};

} // namespace engine::ui
