#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/UIEvent.h"

class ScrollList;
class ScrollRect;
class RectTransform;
class Template;

// What a recycling list asks of the code that fills it.
class IScrollListDataSource {
public:
    virtual ~IScrollListDataSource() = default;
    virtual int GetNumberOfCells(ScrollList* list) = 0;
    // Height (vertical list) or width (horizontal) of the cell at a data index, in canvas units.
    virtual float GetCellViewSize(ScrollList* list, int dataIndex) = 0;
    // The cell object for a data index: usually list->GetCellView(template) filled for that row.
    virtual GameObject* GetCellView(ScrollList* list, int dataIndex, int cellIndex) = 0;
};

// A component on a cell object that wants to hear when the list refreshes its visible cells.
class IScrollListCellView {
public:
    virtual ~IScrollListCellView() = default;
    virtual void RefreshCellView() = 0;
};

// The list's record on each cell object it manages.
class ScrollListCell : public Component {
public:
    int dataIndex = -1;
    int cellIndex = -1;
    const void* prototype = nullptr;  // the template or object the cell was made from
};

// A list of any number of rows on a ScrollRect that keeps only the visible cells alive: cells that
// scroll out are deactivated and handed out again by GetCellView for rows that scroll in. Rows are
// laid out top to bottom (left to right when horizontal) in the ScrollRect's content.
class ScrollList : public Component {
public:
    IScrollListDataSource* dataSource() const { return dataSource_; }
    // Setting the source reloads the list. The source must outlive the list or be cleared first.
    void SetDataSource(IScrollListDataSource* source);
    bool horizontal = false;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    UIEvent<ScrollList*, int, int> cellViewVisibilityChanged;  // list, data index, shown (1) / hidden (0)

    // A recycled cell made from the same template, or a new instance of it under the content.
    GameObject* GetCellView(const std::shared_ptr<Template>& cellTemplate);
    // The same for a live prototype object (cloned with Instantiate).
    GameObject* GetCellView(GameObject* prototype);

    // Asks the source again for the count and sizes; scrollPositionFactor 0 is the start, 1 the end.
    void ReloadData(float scrollPositionFactor = 0);
    // Calls RefreshCellView on every visible cell.
    void RefreshActiveCellViews();
    // Scrolls so the row starts at the top (left) of the view.
    void JumpToDataIndex(int dataIndex);
    float scrollPosition() const;
    void SetScrollPosition(float pos);
    float scrollSize() const;
    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    int activeCellCount() const;
    // The visible cell of a row, or null.
    GameObject* GetCellViewAtDataIndex(int dataIndex) const;
    ScrollRect* scrollRect() const;

    // Puts the visible rows in place (LateUpdate does it each frame).
    void RefreshVisible();

    // "horizontal", "spacing", "paddingStart", "paddingEnd".
    void LoadProperties(const nlohmann::json& props, TemplateContext& ctx) override;

protected:
    void LateUpdate() override { RefreshVisible(); }

private:
    RectTransform* content() const;
    float viewSize() const;
    GameObject* TakeRecycled(const void* prototype);
    void Recycle(GameObject* cell);
    void PlaceCell(GameObject* cell, int index);
    void RecycleAll();

    IScrollListDataSource* dataSource_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    std::map<int, Ref<GameObject>> active_;
    std::vector<Ref<GameObject>> recycled_;
};
