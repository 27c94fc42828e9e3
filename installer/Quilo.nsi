; The Windows installer and uninstaller of Quilo (NSIS 3, 64-bit Unicode stubs).
; makensis is given, with -D: VERSION, PUBLISHER, EXE (quilo.exe), DOC (Doc.pdf), LICENSE,
; NOTICES (the third-party notices), DATA (the data folder of the build), LAYOUTS (an include
; file whose macros INSTALL_LAYOUTS and REMOVE_LAYOUTS name each layout file) and OUTFILE.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"
!include "${LAYOUTS}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilo"
!define SETTINGS_KEY "Software\Quilo"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define LEARNED_WORDS "harborLanternGlow.dat"

Name "Quilo ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quilo"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quilo ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quilo"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "Quilo ${VERSION} setup"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_WELCOMEPAGE_TITLE "Quilo ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "This installs Quilo ${VERSION}, the Bangla input method, for every user of this computer.$\r$\n$\r$\nIf Quilo is running, it is asked to close first; it saves your settings and learned words, and they are kept.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start Quilo now"
!define MUI_FINISHPAGE_RUN_FUNCTION StartQuilo
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Doc.pdf"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Open the user guide"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Quilo ${VERSION} is removed from this computer. If it is running, it is asked to close first."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Asks a running Quilo to close as Exit does (it saves its settings and learned words) and waits
; until its process has ended, so that its files can be replaced. Quilo's bar window is owned by
; its application window, which ends the program on WM_CLOSE.
!macro CLOSE_RUNNING_QUILO prefix
Function ${prefix}CloseRunningQuilo
  FindWindow $0 "TTopBar"
  ${If} $0 == 0
    Return
  ${EndIf}
  System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
  System::Call "kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2"  ; SYNCHRONIZE
  System::Call "user32::GetWindow(p r0, i 4) p .r3"                     ; GW_OWNER
  DetailPrint "Asking Quilo to close"
  System::Call "user32::PostMessageW(p r3, i 0x0010, p 0, p 0)"         ; WM_CLOSE
  ${If} $2 != 0
    System::Call "kernel32::WaitForSingleObject(p r2, i 20000) i .r4"
    System::Call "kernel32::CloseHandle(p r2)"
  ${EndIf}
  ; Without a process handle (or after the time-out) the window tells whether it is gone.
  StrCpy $5 0
  ${Do}
    FindWindow $0 "TTopBar"
    ${If} $0 == 0
      Return
    ${EndIf}
    ${If} $5 >= 100
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quilo is still running. Please end it (Exit in its menu), then choose Retry." /SD IDCANCEL IDRETRY +2
      Abort "Quilo is still running."
      StrCpy $5 0
    ${EndIf}
    Sleep 200
    IntOp $5 $5 + 1
  ${Loop}
FunctionEnd
!macroend
!insertmacro CLOSE_RUNNING_QUILO ""
!insertmacro CLOSE_RUNNING_QUILO "un."

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "Quilo needs a 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Quilo runs as the signed-in user, not elevated as the installer: Explorer starts it.
Function StartQuilo
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\quilo.exe"'
FunctionEnd

Section "Quilo" SecProgram
  SectionIn RO
  Call CloseRunningQuilo

  SetOutPath "$INSTDIR"
  File "${EXE}"
  File "${DOC}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=Third-party notices.txt" "${NOTICES}"

  ; The data folder is shared by all users; each user writes the learned-word file there, so
  ; users may create files in it (and own what they create).
  SetOutPath "$APPDATA\Quilo"
  File "${DATA}\dictionary.dat"
  File "${DATA}\postcorrections.dat"
  File "${DATA}\postmeanings.dat"
  File "${DATA}\emoji.dat"
  SetOutPath "$APPDATA\Quilo\Keyboard Layouts"
  !insertmacro INSTALL_LAYOUTS
  nsExec::Exec '"$SYSDIR\icacls.exe" "$APPDATA\Quilo" /grant *S-1-5-32-545:(CI)(WD,AD) /grant *S-1-3-0:(OI)(CI)(IO)(F)'
  Pop $0

  CreateShortcut "$SMPROGRAMS\Quilo.lnk" "$INSTDIR\quilo.exe" "" "$INSTDIR\quilo.exe" 0 SW_SHOWNORMAL "" "Type Bangla in every program"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quilo"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quilo.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  ${GetSize} "$APPDATA\Quilo" "/S=0K" $3 $1 $2
  IntOp $0 $0 + $3
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Desktop shortcut" SecDesktop
  CreateShortcut "$DESKTOP\Quilo.lnk" "$INSTDIR\quilo.exe" "" "$INSTDIR\quilo.exe" 0 SW_SHOWNORMAL "" "Type Bangla in every program"
SectionEnd

Section "un.Quilo" UnSecProgram
  SectionIn RO
  Call un.CloseRunningQuilo

  Delete "$INSTDIR\quilo.exe"
  Delete "$INSTDIR\Doc.pdf"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Third-party notices.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; Only the data files the installer put there: layouts the user made stay.
  Delete "$APPDATA\Quilo\dictionary.dat"
  Delete "$APPDATA\Quilo\postcorrections.dat"
  Delete "$APPDATA\Quilo\postmeanings.dat"
  Delete "$APPDATA\Quilo\emoji.dat"
  !insertmacro REMOVE_LAYOUTS
  RMDir "$APPDATA\Quilo\Keyboard Layouts"

  Delete "$SMPROGRAMS\Quilo.lnk"
  Delete "$DESKTOP\Quilo.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "Quilo"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Also remove my settings and learned words" UnSecUserData
  Delete "$APPDATA\Quilo\${LEARNED_WORDS}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

Section "-un.Data folder"
  RMDir "$APPDATA\Quilo"
SectionEnd

LangString DESC_Program ${LANG_ENGLISH} "The program, the user guide and the data files."
LangString DESC_Desktop ${LANG_ENGLISH} "A shortcut to Quilo on the desktop."
LangString DESC_UnProgram ${LANG_ENGLISH} "The program, its data files, shortcuts and start-up entry."
LangString DESC_UnUserData ${LANG_ENGLISH} "Your settings and the words Quilo learned from you. Without this tick they are kept for a later installation."
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} $(DESC_Program)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} $(DESC_Desktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END
!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecProgram} $(DESC_UnProgram)
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSecUserData} $(DESC_UnUserData)
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
