/*
 * Shows a long list with few objects by keeping cells only for rows that overlap the view.
 * ReloadData asks the source for the count and sizes and turns them into sizes_ and offsets_,
 * which scrolling, lookup and placing then read. RefreshVisible compares the scroll position with
 * those offsets, moves cells that left from active_ to recycled_, and asks the source for the
 * missing ones. The source usually calls back into GetCellView, which looks in recycled_ before it
 * instantiates.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"


ScrollRect* ScrollList::scrollRect() const { return GetComponent<ScrollRect>(); }
RectTransform* ScrollList::content() const {
    ScrollRect* sr = scrollRect();
    return sr ? sr->content() : nullptr;
}

float ScrollList::viewSize() const {
    ScrollRect* sr = scrollRect();
    if (!sr || !sr->viewport()) return 0;
    Rect r = sr->viewport()->rect();
    return horizontal ? r.width : r.height;
}

// Spacing lies only between rows: sizes 100 and 50 with spacing 5 and padding 10 at both ends make
// 175.
float ScrollList::scrollSize() const {
    float total = paddingStart + paddingEnd;
    for (float s : sizes_) total += s;
    if (!sizes_.empty()) total += spacing * static_cast<float>(sizes_.size() - 1);
    return total;
}

void ScrollList::SetDataSource(IScrollListDataSource* source) {
    dataSource_ = source;
    ReloadData();
}

// Matches on the identity of the template or object the cell came from, so one list can mix
// several kinds of row. Nothing here resets the cell's contents, so the source must fill in the
// row each time.
GameObject* ScrollList::TakeRecycled(const void* prototype) {
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        GameObject* go = it->Get();
        if (!go) continue;
        auto* cell = go->GetComponent<ScrollListCell>();
        if (cell && cell->prototype == prototype) {
            recycled_.erase(it);
            go->SetActive(true);
            return go;
        }
    }
    // Cells destroyed while waiting are skipped in the search and dropped here, once no match was
    // found.
    std::erase_if(recycled_, [](const Ref<GameObject>& r) { return !r; });
    return nullptr;
}

GameObject* ScrollList::GetCellView(const std::shared_ptr<Template>& cellTemplate) {
    if (GameObject* go = TakeRecycled(cellTemplate.get())) return go;
    RectTransform* c = content();
    GameObject* go = Instantiate(cellTemplate, c ? c->gameObject() : gameObject());
    if (!go) return nullptr;
    go->AddComponent<ScrollListCell>()->prototype = cellTemplate.get();
    return go;
}

GameObject* ScrollList::GetCellView(GameObject* prototype) {
    if (GameObject* go = TakeRecycled(prototype)) return go;
    RectTransform* c = content();
    GameObject* go = Instantiate(prototype, c ? c->gameObject() : gameObject());
    if (!go) return nullptr;
    // Makes the clone visible even if the prototype itself is kept inactive.
    go->SetActive(true);
    go->AddComponent<ScrollListCell>()->prototype = prototype;
    return go;
}

void ScrollList::Recycle(GameObject* cell) {
    if (!cell) return;
    cell->SetActive(false);
    recycled_.push_back(cell);
}

void ScrollList::RecycleAll() {
    for (auto& [i, r] : active_)
        if (GameObject* go = r.Get()) {
            Recycle(go);
            cellViewVisibilityChanged.Invoke(this, i, 0);
        }
    active_.clear();
}

void ScrollList::ReloadData(float scrollPositionFactor) {
    // Goes first, while the keys of active_ still belong to the old data.
    RecycleAll();
    sizes_.clear();
    offsets_.clear();
    // No source, or a negative count, makes an empty list; negative sizes count as 0 too.
    int n = dataSource_ ? std::max(0, dataSource_->GetNumberOfCells(this)) : 0;
    float at = paddingStart;
    for (int i = 0; i < n; ++i) {
        float s = std::max(0.0f, dataSource_->GetCellViewSize(this, i));
        sizes_.push_back(s);
        // Offsets are distances from the start of the content: padding 10, spacing 5 and sizes 100
        // and 50 give 10 and 115. RefreshVisible searches them by bisection, so they must not
        // decrease, which holds as long as no size plus spacing is negative.
        offsets_.push_back(at);
        at += s + spacing;
    }
    if (RectTransform* c = content()) {
        // Pins the content to the start edge and stretches it across the other axis, where a
        // sizeDelta of 0 then means the parent's full extent. Anchored position 0 is thus the
        // start of the list.
        c->SetAnchors(horizontal ? Vector2{0, 0} : Vector2{0, 1}, horizontal ? Vector2{0, 1} : Vector2{1, 1});
        c->SetPivot(horizontal ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
        Vector2 sd = c->sizeDelta();
        (horizontal ? sd.x : sd.y) = scrollSize();
        (horizontal ? sd.y : sd.x) = 0;
        c->SetSizeDelta(sd);
    }
    SetScrollPosition(std::max(0.0f, scrollSize() - viewSize()) * scrollPositionFactor);
    RefreshVisible();
}

float ScrollList::scrollPosition() const {
    RectTransform* c = content();
    if (!c) return 0;
    // Scrolling forward moves the content left (negative x) or up (positive y), hence the
    // different signs.
    return horizontal ? -c->anchoredPosition().x : c->anchoredPosition().y;
}

void ScrollList::SetScrollPosition(float pos) {
    RectTransform* c = content();
    if (!c) return;
    // A list shorter than the view has no range and stays at 0. This also keeps JumpToDataIndex
    // from scrolling past the end, so the last rows may not reach the top.
    pos = std::clamp(pos, 0.0f, std::max(0.0f, scrollSize() - viewSize()));
    // Otherwise leftover scroll speed would carry the content away from the position set here.
    if (ScrollRect* sr = scrollRect()) sr->StopMovement();
    c->SetAnchoredPosition(horizontal ? Vector2{-pos, c->anchoredPosition().y} : Vector2{c->anchoredPosition().x, pos});
}

void ScrollList::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= numberOfCells()) return;
    SetScrollPosition(offsets_[dataIndex]);
    // Creates the cells at once, so GetCellViewAtDataIndex can find the row without waiting for
    // LateUpdate.
    RefreshVisible();
}

int ScrollList::activeCellCount() const {
    int n = 0;
    for (auto& [i, r] : active_) n += r ? 1 : 0;
    return n;
}

GameObject* ScrollList::GetCellViewAtDataIndex(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.Get();
}

void ScrollList::PlaceCell(GameObject* cell, int index) {
    auto* rt = dynamic_cast<RectTransform*>(cell->transform());
    if (!rt) return;
    if (rt->parent() != content()) rt->SetParent(content(), false);
    if (horizontal) {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({sizes_[index], 0});
        rt->SetAnchoredPosition({offsets_[index], 0});
    } else {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, sizes_[index]});
        // Anchored to the top edge with y pointing up, so rows further down have more negative
        // positions.
        rt->SetAnchoredPosition({0, -offsets_[index]});
    }
}

void ScrollList::RefreshVisible() {
    if (!dataSource_ || !content() || sizes_.empty()) return;
    float from = scrollPosition(), to = from + viewSize();
    // First row whose end is past the top, last row whose start is before the bottom.
    auto first = static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), from) - offsets_.begin()) - 1;
    // A position before the first row gives -1 from the search. The loop after this skips a row
    // that has already ended: with rows at 10 (size 100) and 115, position 112 lies in the gap, so
    // first goes from 0 to 1.
    first = std::max(0, first);
    while (first < numberOfCells() && offsets_[first] + sizes_[first] <= from) ++first;
    int last = static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), to) - offsets_.begin()) - 1;
    last = std::min(last, numberOfCells() - 1);
    // Leaving cells are recycled before new ones are requested, so the same pass can reuse them.
    // An entry whose object was destroyed is dropped as well, and its row, if still visible, gets
    // a new cell below.
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first < first || it->first > last || !it->second) {
            Recycle(it->second.Get());
            cellViewVisibilityChanged.Invoke(this, it->first, 0);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last; ++i) {
        if (active_.count(i)) continue;
        GameObject* cell = dataSource_->GetCellView(this, i, i);
        if (!cell) continue;
        auto* rec = cell->GetComponent<ScrollListCell>();
        // A cell the source built on its own gets its record here. Its prototype stays null, so it
        // matches no real template later.
        if (!rec) rec = cell->AddComponent<ScrollListCell>();
        rec->dataIndex = i;
        rec->cellIndex = i;
        PlaceCell(cell, i);
        active_[i] = cell;
        cellViewVisibilityChanged.Invoke(this, i, 1);
    }
}

void ScrollList::RefreshActiveCellViews() {
    for (auto& [i, r] : active_)
        if (GameObject* go = r.Get())
            for (Component* c : go->components())
                if (auto* v = dynamic_cast<IScrollListCellView*>(c)) v->RefreshCellView();
}

// Does not rebuild offsets_, so new spacing and start padding reach the rows at the next
// ReloadData.
void ScrollList::LoadProperties(const nlohmann::json& p, TemplateContext&) {
    props::Read(p, "horizontal", horizontal);
    props::Read(p, "spacing", spacing);
    props::Read(p, "paddingStart", paddingStart);
    props::Read(p, "paddingEnd", paddingEnd);
}
