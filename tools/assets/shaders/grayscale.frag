// The ghost's view: the picture's luma with its contrast lowered, mixed
// with the picture by uGrayAmount.
uniform sampler2D texture;
uniform float uGrayAmount;
uniform float uContrast;

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy);
    float l = dot(pixel.rgb, vec3(0.299, 0.587, 0.114));
    float v = clamp(floor(((l - 0.5) * uContrast + 0.5) * 255.0) / 255.0, 0.0, 1.0);
    gl_FragColor = vec4(mix(pixel.rgb, vec3(v), uGrayAmount), pixel.a);
}
