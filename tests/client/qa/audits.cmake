# Each audit once as a real process, started the way that docs/qa.md describes.

# kvr_audit_run(<name> <file that it must leave> <switch>...); "@OUT@" is a fresh folder.
function(kvr_audit_run name evidence)
    set(OUT ${CMAKE_CURRENT_BINARY_DIR}/audits/${name})
    string(CONFIGURE "${ARGN}" switches @ONLY)
    add_test(NAME Audit.${name}
        COMMAND sh -c [[out=$1 file=$2; shift 2; rm -rf "$out" && "$@" && test -s "$out/$file"]] sh
                ${OUT} ${evidence} ${PROJECT_SOURCE_DIR}/scripts/qa.sh --fast ${switches})
    set_tests_properties(Audit.${name} PROPERTIES
        ENVIRONMENT "KVR_BIN=$<TARGET_FILE_DIR:karvu-qa>;KVR_CAPTURE_DIR=${OUT}")
endfunction()

# The tests beside this file play in Portuguese at 16:9; these take English and other shapes.
set(player -local-match -qa-capture-suffix=ci -qa-industrial-output=@OUT@
    -qa-industrial-language=en -qa-industrial-height=720)
kvr_audit_run(LobbyAndQueue capture-report.json
    -qa-lobby-queue ${player} -qa-industrial-width=1600)
kvr_audit_run(Squad equipe-support.png -qa-command-deck ${player} -qa-industrial-width=960)
kvr_audit_run(TenScreens falha-fila-perfil.png
    -capturar-industrial-piloto ${player} -qa-industrial-width=1600)

kvr_audit_run(Operators sequence-complete.txt
    -operatorDeviceAudit -operatorAnimationTrace -operatorAuditPrefixes brecha
    -operatorAuditOutput @OUT@ -operatorAuditAutoQuit)
kvr_audit_run(Widgets qa-mm-modal-sizes-1280x720.png -mm-ui-capture=modal-sizes)
kvr_audit_run(Gallery plates.png -visual-ui-screen=plates -visual-ui-output=@OUT@/plates.png)
