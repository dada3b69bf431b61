/*
 * Gathers the registrations of the UI component types in one place, together with a function other
 * code can call to refer to it. If the engine is linked as a static library, such a reference is
 * what makes the linker take in this object file and its registrations.
 */
#include "engine/ui/UiComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// Selectable and Graphic, the bases of Toggle and Text, have no entry here.
REGISTER_COMPONENT(RectTransform);
REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);
REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(Outline);
REGISTER_COMPONENT(Gradient);
REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(RectMask2D);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(InputField);
REGISTER_COMPONENT(ScrollRect);
REGISTER_COMPONENT(ScrollList);
REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);
REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(EventTrigger);

// Reads the flags of Canvas and Image alone, so the result says nothing about the other types.
bool UiComponents::Registered() { return herolink_registered_Canvas && herolink_registered_Image; }
