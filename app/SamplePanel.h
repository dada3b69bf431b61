#pragma once

class GameObject;

// The sample UI under a canvas root: a top bar of counters and a panel with buttons (rich-text
// labels in English and Chinese), a toggle group, an input field, filled and raw images, text
// effects, a dimmed canvas group and a recycling list of 1,000 rows.
void BuildSamplePanel(GameObject* canvasRoot);

// The JSON template of one row of the sample list.
const char* SampleCellTemplate();
