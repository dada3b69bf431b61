# The UI framework's sources, compiled into the core library (the application object and the panel
# manager call each other). Paths are relative to core/.
set(CORE_UI_SOURCES
  ui/PanelBinding.cpp ui/PlinthEventListener.cpp ui/TextUnits.cpp ui/Color32.cpp ui/CoreUiComponents.cpp
  ui/UIMgr.cpp ui/UI_SwitchAnimation.cpp ui/UI_Prompt.cpp ui/UI_Tips.cpp ui/UI_AlertWindow.cpp
  ui/UI_AlertWindowBase.cpp ui/UI_PromptBase.cpp ui/UI_QuitBase.cpp ui/UI_SwitchAnimationBase.cpp
  ui/UI_TipsBase.cpp ui/UI_TeachBase.cpp
  ui/UIManage.cpp
  ui/TextGradient.cpp ui/NumberTo.cpp ui/UIScaleAnimation.cpp ui/VerticalLayoutGroupCustom.cpp
  ui/ToggleStateCustom.cpp ui/Rotator.cpp ui/RotateScript.cpp
  ui/HyperlinkText.cpp ui/UrlOpener.cpp
  ui/DebugGui.cpp ui/NewBehaviourScript.cpp ui/ShowFPS.cpp ui/MemeryInput.cpp ui/RefleshProbe.cpp ui/DrawRect.cpp)
set(CORE_UI_DEPS engine_tween engine_anim engine_media)
