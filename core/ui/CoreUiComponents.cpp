/*
 * Registers the UI framework's component classes while the program's static objects are set up,
 * and offers one function for other code to reference.
 */
#include "core/ui/CoreUiComponents.h"

#include "core/ui/DrawRect.h"
#include "core/ui/HyperlinkText.h"
#include "core/ui/MemeryInput.h"
#include "core/ui/NewBehaviourScript.h"
#include "core/ui/PlinthEventListener.h"
#include "core/ui/RefleshProbe.h"
#include "core/ui/RotateScript.h"
#include "core/ui/Rotator.h"
#include "core/ui/ShowFPS.h"
#include "core/ui/TextGradient.h"
#include "core/ui/ToggleStateCustom.h"
#include "core/ui/UIScaleAnimation.h"
#include "core/ui/UI_AlertWindow.h"
#include "core/ui/UI_Prompt.h"
#include "core/ui/UI_SwitchAnimation.h"
#include "core/ui/UI_Tips.h"
#include "core/ui/VerticalLayoutGroupCustom.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(DrawRect);
REGISTER_COMPONENT(HyperlinkText);
REGISTER_COMPONENT(MemeryInput);
REGISTER_COMPONENT(NewBehaviourScript);
REGISTER_COMPONENT(PlinthEventListener);
REGISTER_COMPONENT(RefleshProbe);
REGISTER_COMPONENT(ShowFPS);
REGISTER_COMPONENT(RotateScript);
REGISTER_COMPONENT(Rotator);
REGISTER_COMPONENT(TextGradient);
REGISTER_COMPONENT(ToggleStateCustom);
REGISTER_COMPONENT(UIScaleAnimation);
REGISTER_COMPONENT(UI_AlertWindow);
REGISTER_COMPONENT(UI_Prompt);
REGISTER_COMPONENT(UI_Tips);
REGISTER_COMPONENT(VerticalLayoutGroupCustom);
// This class sits in a namespace, so it is registered under its unqualified name.
REGISTER_COMPONENT_AS(DiruRori::UI_SwitchAnimation, UI_SwitchAnimation);

// A linker takes an object file from a static library only when something refers to a symbol in
// it. Without a call to this function the registrations above could be left out with no build
// error.
bool CoreUiComponents::Registered() { return true; }
